# file 3739 of QVXAgent
r trace schema warning field 53636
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
table role stream buffer level trace index client channel lev