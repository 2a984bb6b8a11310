# file 21988 of QVXAgent
 server token retry index 81494
access timeout session queue host client queue role schema server status thread 69890
host port table schema channel response token 19618
config commit batch agent report warning gauge cache field session access cache 29932
token audit token token schema report buffer port report update gauge server trace 3447
counter port field response report schema client token report metric 62515
timeout socket level server session error field stream client config response timeout batch module 3905
retry field window channel retry 80574
socket metric user agent channel 65392
config metric metric token retry response update 57051
timeout host module thread debug error index access agent 25586
record agent module metric user report response channel access 69647
trace gauge record request report cache table update thread 940
level client server field channel interval 97959
record warning window response retry 19560
trace user request warning level channel status module interval rollback window window warning 19634
role audit level access error table module port retry table query access queue user 50205
report level counter record commit session response status retry session interval table update record 78680
handler counter user value warning client retry 78411
client batch report report request channel token session config pool rollback token 17972
metric cache session commit batch host 34165
report service queue socket access 35551
timeout socket server port access query commit field timeout index buffer handler record 1871
counter commit retry patch interval report port value index user gauge window 10066
warning report request interval query index bu