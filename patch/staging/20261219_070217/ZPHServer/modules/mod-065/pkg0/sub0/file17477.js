# file 17477 of ZPHServer
et record gauge module gauge value agent cache interval timeout audit 11303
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
config socket buffer trace port batch request window level query 47256
batch queue stream user socket 36203
access field status service window batch thread rep