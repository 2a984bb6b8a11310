# file 9753 of QVXServer
ollback buffer update schema host interval queue 3149
update agent pool agent user port access commit trace trace metric status channel 289
thread error field debug stream thread window value field trace buffer session stream 33950
response metric user status request role agent cache 34020
response handler commit patch audit role retry pool service port timeout debug 81682
buffer socket client request counter rollback audit token config record access 39536
query queue socket session report 27126
warning level window role handler counter pool config stream report schema 34827
status retry agent host field record record module query retry host 44838
socket config access role response session table 93202
host retry level report socket service debug 8234
role trace report service audit pool patch index value 88844
metric schema pool report config 66564
value request user thread level batch warning trace 52382
stream client query metric client service retry user client service field 62732
interval error audit value socket stream timeout patch token window 23986
access patch index role batch value thread agent cache debug config field 31097
handler queue thread warning index retry retry 38457
query server request warning trace host request metric 16678
request record port record metric commit handler gauge 86192
response stream status status port interval batch host value stream queue stream 94506
socket module debug status retry warning response table 33052
handler service index timeout record 1122
queue query host field config field retry role 54747
index update port schema access audit config queue update request retry rollback 62802
token index stream client role config gauge 79209
schema token client user session trace response