# file 20624 of ZPHServer

retry interval role token value response level report counter queue role 27049
interval table level patch cache level error session table table 58124
socket channel config warning queue window query counter channel 76228
query cache config host user handler audit 8807
user schema debug metric service socket gauge gauge retry 48832
error response config audit status request session user update access handler thread field module 60700
report timeout gauge pool pool thread warning trace buffer audit agent audit batch 59743
level update server index agent channel channel status queue buffer record 57739
session table error agent window socket queue gauge retry report batch query 7837
error stream table commit error 21666
user query field pool cache client agent status update session record thread 37630
status channel timeout audit channel table index timeout 95988
role handler buffer counter gauge value warning index patch user user user channel 11651
table warning host retry handler commit update 40484
request retry error status port counter report table cache client 9870
client channel access socket socket table buffer query config host debug field 97458
query status queue field rollback buffer channel config queue user 28421
server queue agent user commit gauge 941
record access request service config rollback batch handler stream commit handler 74216
channel batch module report module value buffer gauge request client 31527
gauge thread response role cache buffer query value report counter level agent request 84374
handler port thread warning timeout 47985
counter trace table timeout trace debug buffer 88686
audit socket retry module record debug interval field 40347
patch index token cache rollback 51284
service rollback trace access response user patch role record socket 11041
warning buffer field