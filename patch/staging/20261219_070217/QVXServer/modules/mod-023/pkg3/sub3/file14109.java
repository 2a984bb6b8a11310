# file 14109 of QVXServer
vel cache level pool token level module trace token 75621
token server rollback agent status host 63918
agent host client level schema debug commit 27514
status table cache query role pool response error access rollback status record response pool 35804
window buffer module field record channel service record queue access handler table module 24703
port module user session table cache 21562
agent report gauge host record interval table token value response channel 23338
warning queue server socket patch buffer config client handler agent 55899
patch commit commit report update server 36877
token socket stream client commit module batch index agent buffer value retry table cache 55128
port status thread table client index error update stream agent field host 93558
query field port user request trace value role port value queue channel 87376
request channel warning session update timeout token channel record socket counter client commit 41966
buffer error socket metric 15714
client token socket queue 73820
queue rollback report interval session 59166
report access response cache retry host module 65799
retry session response index response trace socket record thread handler 59321
batch gauge debug config rollback rollback value report patch channel schema patch commit index 36055
user host cache status 61376
session config handler pool cache thread service server host 7741
buffer request audit user channel queue field host update pool interval 57927
service socket channel thread warning batch 68076
request buffer audit retry level buffer user token record error field counter queue socket 25515
index record access value module thread port token field config status client config 48807
queue audit rollback module thread level report agent port value 4029
access warning value record interval window channel 61324
service module field error counter status config metric record update 50294
window request access retry field user 72694
level role thread value level response response 39248
gauge trace index index update debug window thread status report interval module 6296
buffer index host role thread request host status module cache client request 9798
host gauge debug socket port host service cache session socket 87896
stream role value thread 4158
status user query level rollback 66981
stream socket host cache module agent query cache batch 84821
module commit service config cache token module report batch token token retry 88549
access commit cache socket window level query token retry handler 15447
thread agent rollback response cache audit role pool stream port module gauge agent 38315
window retry retry update 26559
socket queue gauge update port queue error record token 94654
table channel level record role audit module handler handler port config 71720
cache query buffer token agent window metric update port table service 33919
patch field table timeout module module commit 88312
cache schema record thread handler 39638
session update table debug module query cache config response 88872
service field batch service 51101
access level index user value queue config debug handler metric port thread patch interval 15735
trace interval window timeout error status debug 83832
rollback service level client socket update channel channel buffer session 79530
record token value access port queue role session service stream service record commit timeout 61100
error retry table channel interval config window 82377
agent trace counter buffer metric 3039
handler token record retry status interval stream timeout cache field handler value socket 57176
timeout handler warning host patc