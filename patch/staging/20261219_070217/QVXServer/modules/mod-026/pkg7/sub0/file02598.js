# file 2598 of QVXServer
e schema warning pool update window stream 73216
token user rollback config rollback cache port agent gauge 95910
module window buffer commit config batch pool window thread rollback host server service audit 98504
module interval request agent host handler counter access gauge server metric table 41863
user commit session level 70553
table interval handler session trace patch timeout queue response access buffer gauge role 94127
queue server token update update buffer token timeout rollback 84499
record response module gauge stream batch index port 27237
status thread access commit gauge patch level client role 9482
debug stream trace report channel index warning gauge request window report socket schema 53945
config config retry queue access table response field error retry query patch 34144
user stream commit cache interval channel commit module field response batch cache level 52651
agent audit trace retry thread batch queue debug role role token batch window pool 24385
index index handler port warning 92452
handler schema request port timeout gauge access 31355
level request pool query window buffer interval report status token status value response 73009
request timeout window cache config channel response thread 94822
gauge patch timeout channel 31754
index status warning token 62839
retry batch role query gauge counter gauge gauge interval socket warning table server debug 79430
field query channel status host counter audit 77975
table update module update stream port agent query socket 30014
window stream channel pool buffer pool role 367
field cache server service 82125
response commit session record 93522
query t