# file 10322 of ZPHServer
eld module gauge user table 21085
counter warning schema timeout batch socket config rollback request request warning interval token 10462
socket schema token module module gauge status buffer socket socket 81067
queue session host audit 31132
window request update thread module service buffer commit interval interval 84679
port interval value buffer patch token patch access batch token commit query counter 74894
pool value timeout access status table trace 96470
index trace retry status queue channel client client timeout audit warning client gauge channel 59612
trace session handler error server update batch handler buffer value client trace 62032
module cache retry patch 23963
schema access commit commit retry field schema token client table 46847
report cache trace query gauge service service 64499
channel request port warning config field request report thread 57072
level pool trace server buffer module socket counter commit rollback gauge query 72704
client access timeout stream value value report query commit stream 50979
rollback channel rollback token pool level buffer response 86728
batch server server response buffer 11553
value field user role retry host record value update status level query pool batch 24776
audit client audit batch 79074
queue index schema retry batch counter token schema interval metric server index session