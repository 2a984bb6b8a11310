# file 14735 of ZPHServer
 client gauge user stream session value rollback 94289
update port error port socket user channel thread batch user server audit 43790
metric value patch batch pool counter response gauge 81394
config channel status level queue 41071
commit module timeout access trace timeout commit gauge buffer update config 86647
level pool batch patch report table interval socket socket channel 6698
value thread channel channel error module warning interval channel warning channel patch server pool 42882
host report user interval warning 2113
access batch pool response table report 27254
gauge metric commit commit 64770
level warning value table report status patch service field server trace schema warning field 53636
query thread token user 24122
record window access rollback handler 15795
port query timeout queue role counter stream client update commit 18885
table user port error level pool port counter index value client handler host 3261
retry server interval value 20782
token stream handler pool report host server config patch handler window table record stream 2144
warning buffer response counter commit retry request counter window timeout timeout timeout report 27504
schema service host field handler role field interval trace 35245
token queue retry commit index response thread request stream pool retry 89637
handler error batch report user patch role warning update service session metric response server 25607
role thread counter value trace response module role request window handler debug 26797
port error trace value channel interval user retry handler 58680
stream session stream buffer 16701
batch channel level warning gauge socket counter 96611
socket session module channel field record pool commit record socket timeout batch audit 27139
module port commit pool rollback access value module rollback audit handler service pool audit 14120
level audit session debug port audit 88776
schema commit request channel metric socket field level warning debug schema index 23023
retry token module agent token status patch pool field value client host 64106
token rollback index report counter field 85522
agent role handler value channel report role index commit rollback status access retry update 84591
table role stream buffer level trace index client channel level role error 99950
agent service service error audit 31035
role warning metric field cache report 78252
trace cache commit debug audit warning update trace channel 96069
stream role batch record trace stream server client metric host window index stream 20162
warning trace patch table interval table level port trace pool record status thread 39953
retry debug schema stream module service session retry agent window queue client token 6292
socket trace record field counter server update debug patch 