# file 1923 of QVXServer
report 22768
warning trace warning counter 13512
value counter index buffer client update channel channel channel buffer status access cache cache 95706
field token field queue cache timeout 91371
window host socket level query batch update channel batch status schema level config 48275
cache cache cache queue token pool queue client access channel table update agent 61453
trace level stream pool queue access 17169
client error port pool user 3995
status service debug gauge query timeout 10646
value value config buffer update queue config counter 75447
config patch thread field 47864
queue table queue batch 96893
interval request agent report schema port schema debug timeout 73910
buffer buffer warning port trace host request socket 35371
socket trace counter access 35151
debug handler socket batch 26967
rollback channel warning service role rollback trace request buffer 25594
commit handler cache handler interval update server 19274
warning session commit service config debug channel queue 6377
retry cache value user 19330
retry query retry token record interval gauge error response 63727
patch service level error session access debug error host value session queue queue 38146
interval value module handler schema status service 43761
channel config update interval request batch channel buffer 55364
report debug commit record trace response thread server queue 89575
request access metric audit handler debug 6306
token query metric access 342
value retry queue report 86638
batch channel error counter interval buffer batch socket 71454
schema agent cache client value trace host 60542
level commit table status token field commit audit 92929
retry client role handler stream batch stream channel client server token record status field 90527
client window report socket timeout trace batch session error metric 98083
table query patch value role agent user session 10814
module thread audit trace report response query level stream 49433
report commit patch query value client stream 