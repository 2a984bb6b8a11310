# file 9524 of ZPHServer
37
session user request warning host user cache window 2342
role rollback access host update 50706
patch record user batch audit schema value buffer channel client commit port metric query 46876
user user request metric gauge status error service role metric status agent 24260
schema timeout client commit user window response metric record error report 43971
port config agent window field 12828
record interval audit batch field 72496
report port gauge audit field service retry session error service module index response 79348
handler update role batch session error 78581
counter counter window channel query field config patch value 32412
role cache module cache gauge 44470
audit client access access retry batch window