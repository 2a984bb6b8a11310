# file 4571 of ZPHServer
e queue channel 87376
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
cach