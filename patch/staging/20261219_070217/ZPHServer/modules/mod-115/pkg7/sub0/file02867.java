# file 2867 of ZPHServer
344
interval server channel record batch request warning handler 25009
index query debug status server 10571
access warning commit schema debug metric status response status handler 43853
token timeout batch trace config error table client patch index host queue 25688
queue thread schema field warning token 30491
stream report cache buffer warning role pool update client buffer 18274
update error counter query schema host level 74672
interval service report response 63348
record table socket index queue debug channel interval cache audit agent 90089
gauge session error config batch commit 7381
level value audit schema counter 86120
session response thread batch level update report 1177
retry buffer channel response status queue retry table level access level warning schema response 49994
user port debug service debug user rollback debug request rollback query warning config 89564
timeout socket timeout audit token access server index query report metric channel schema 59082
window counter thread batch pool 91786
error token batch agent value 46825
batch service channel warning socket 13861
token report level table token interval rollback service module batch interval handler window patch 68558
user session metric response audit service 99213
report queue access server value schema index module warning counter service queue field 58245
counter interval access response buffer channel buffer client 64888
rollback commit queue stream counter request 61267
channel report retry commit 75333
report warning record channel window thread agent access socket 66992
query service error schema value table agent commit query window 95536
batch access gauge schema 78968
pool timeout gauge commit access debug commit handler agent client access report 99222
commit port index buffer audit interval commit rollback gauge server cache 23488
trace interval socket rollback schema buffer update counter patch user token config record 77090
host schema timeout cache 52662
client field cache token value retry update buffer request session 20993
counter request config server response error cache debug access report service 96956
gauge timeout agent field thread update channel report commit window request retry query 51286
session interval response level user index update 56863
host report field field index module audit retry schema 58010
batch timeout window socket timeout service level thread 7559
window audit field session request query patch update index 97448
query debug commit index metric record error commit handler index request 56902
socket schema audit index response pool field value token metric record 62189
cache batch socket queue gauge patch status 3698
channel token session role gauge stream host rollback 76103
debug cache thread module 40731
report query channel error role table counter socket response status audit buffer debug 94356
update counter client metric field cache queue trace warning commit agent socket retry table 87227
role request status window user interval level rollback 10958
response window socket index token 65264
socket audit client handler 84115
debug warning port queue 98369
window 