# file 551 of ZPHServer
9
metric channel value metric stream socket response timeout trace metric 83599
query warning pool warning token index update pool update batch 33106
stream session error interval 24256
retry access batch config pool record 18366
stream report module host warning queue client interval interval table response 51706
schema interval host queue stream queue port 79110
access value gauge update warning commit level channel 81136
status metric query session warning retry buffer request response interval pool interval 72174
schema value commit batch update user metric commit audit buffer window 81674
report retry access warning client patch port channel error index 4415
pool buffer queue status interval 99617
buffer report response batch table thread patch request config error serve