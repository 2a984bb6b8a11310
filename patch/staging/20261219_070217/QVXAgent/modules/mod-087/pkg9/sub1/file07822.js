# file 7822 of QVXAgent
rror status commit debug status gauge status interval 60799
patch role retry service debug 69979
batch buffer value handler schema error index 83810
commit config error queue update trace level timeout index index server 29256
warning level rollback timeout warning 9270
stream table counter status status trace batch schema trace 38481
agent patch stream interval 97834
value user counter counter interval host socket 26434
response cache response timeout handler port update token 61543
module status table retry queue buffer service service rollback gauge socket index table value 64369
report token table port warning cache timeout table 4875
query stream warning debug session report agent response rollback debug access 14472
module buffer error request 45647
config value response config field error 77722
service schema pool server report gauge channel 86533
port module counter counter record query interval counter channel metric window value 67449
query table table level status error request level counter commit token batch stream 37263
config commit warning socket record gauge module gauge value agent cache interval timeout audit 11303
update level report report 72010
schema window rollback interval query field table counter queue 53485
retry role warning server error field trace cache batch 47305
session service user value table role 15045
error queue handler queue trace module queue request 42124
status trace timeout stream interval timeout interval pool port window client buffer status buffer 81755
commit table stream level config 11909
access access timeout gauge schema config thread cache queue rollback queue session update 76077
handler patch service buffer cache counter client token queue rollback thread window 29651
commit request retry error counter record field port 21431
table handler rollback audit window socket port query handler 25300
server user query timeout server value patch audit client role 79186
agent gauge patch table report role retry service service server stream cache 33061
handler queue audit role window channel request 74290
timeout port timeout metric retry batch client field 53862
token access index service queue interval role service window report response 38033
counter warning channel level server buffer access rollback stream channel buffer channel 45710
timeout window query patch level rollback config queue warning error pool 66605
config socket buffer trace port batch request 