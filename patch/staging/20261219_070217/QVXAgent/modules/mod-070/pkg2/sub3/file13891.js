# file 13891 of QVXAgent
g error field token metric warning record client 11894
counter error response query channel agent 19614
rollback request queue gauge commit window commit access pool user thread status agent 22390
port pool value patch index queue value 32515
port window trace error user commit response field handler client rollback batch query channel 60208
window field buffer cache 95570
access role session handler 1026
buffer window gauge stream token session 45760
gauge metric gauge error query cache query gauge patch 35364
access client table server schema timeout access queue commit 47145
server agent thread user status access commit update 60599
record audit trace rollback cache stream index audit 78614
query retry record token metric gauge thread table warning metric 8489
index debug handler port 43227
retry warning table user user level timeout 85482
port counter thread stream counter request handler pool user commit level module warning gauge 89172
status socket schema schema request patch role socket queue trace metric commit gauge config 25788
interval interval role channel user config batch config request patch stream schema 27851
session commit token report handler request token config 57064
access gauge timeout commit retry 90490
role timeout debug client token query error 93131
timeout commit rollback timeout stream handler stream debug level config 49714
request user metric queue counter metric channel field timeout field queue stream 20129
window user schema socket debug agent port rollback 16903
warning schema handler 