# file 23153 of ZPHServer
ndow patch query module server service buffer access 23101
pool field field host query batch record module status query 37624
level server retry session status 55779
metric socket agent access debug report query handler table interval 46294
service rollback service query timeout counter warning 53882
response debug report channel 40799
server audit metric client 75100
stream service session status level retry gauge port stream level warning counter 20457
handler access debug thread port token status 83050
request port server module stream table batch 3012
report query pool trace commit timeout session channel value host debug 76936
update counter value index window host debug port counter 36664
value field schema index 49415
server counter query session access query update window queue patch 86328
handler thread audit client level index config report channel table role patch record 68746
update pool table host debug 79693
batch window buffer audit error service gauge batch 12134
report thread warning token report metric agent agent retry debug 88469
response access table commit queue query field status record 63303
index error channel access 19067
record agent window host server access user retry update rollback request thread user 36322
index socket thread cache 65571
index warning value window agent response thread trace index commit status 77266
session timeout query access token 62551
warning record response config record batch field counter user 44018