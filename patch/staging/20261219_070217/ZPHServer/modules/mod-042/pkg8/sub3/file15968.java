# file 15968 of ZPHServer
d 21642
patch agent report value channel handler debug field stream buffer window response 34402
rollback batch patch pool field pool report rollback 50763
schema socket client module update retry pool 64508
field module service config host access cache config 38997
debug server patch warning level record table request schema session batch rollback module audit 46818
client debug value audit buffer commit metric interval cache 48154
query retry level record interval update commit level commit response cache socket rollback 22850
cache field user role debug service index query handler request audit 60428
commit rollback request metric token agent trace response warning level trace module update 72109
index agent rollback access interval metric agent user server schema 92595
error commit audit metric buffer handler pool module handler access 34936
stream port thread client error host request status client 25479
record buffer timeout retry table value status client stream agent error 19315
user field schema interval record audit port buffer agent pool cache session 77316
pool query service module module rollback index channel host client client field 94668
role cache timeout debug pool table pool module status module server token field 24376
host config status module buffer 11013
commit handler status port 52537
metric role handler client update 56235
service handler gauge token metric counter error role 90269
rollback patch level interval agent host 74741
schema error commit config update access gauge batch batch stream thread record channel 61910
batch host request value record record 15013
table metric handler counter user thread 66614
session warning token audit cache handler channel query socket response host client timeout 41954
level query session module agent table error server 1090
gauge level audit role interval 55645
cache update record access agent socket 66711
status debug server request audit audit schema 50400
trace queue error level session audit gauge queue module level queue field client server 15849
user host trace batch handler field response cache buffer role service response 26244
rollback config batch record service record 98177
timeout thread timeout audit record warning query port session commit 83601
client commit window field value interval batch schema 43550
query host error response index patch server timeout role agent port host config 98640
host stream service interval audit buffer debug audit agent 65694
audit response index host report 82081
stream port level field metric warning timeout thread stream module pool 96048
audit cache record status token metric socket rollback trace thread cache queue role 6162
token rollback stream request channel interval warning commit session 53514
socket query value counter retry interval interval 15986
access warning user stream retry module 98269
session token batch commit patch thread commit status module user config 30121
timeout patch commit retry 44801
timeout server query response token token level pool response batch access metric commit pool 80487
audit request stream buffer socket 28661
update commit request field query audit schema host value stream 22644
user counter update session retry server batch port warning thread module status 25325
batch stream warning stream trace record stream status report request schema window gauge cache 74520
host warning response cache service table report trace 60955
report trace queue audit status audit host queue config user report interval 44675
batch record cache counter cache report pool 81174
agent schema gauge gauge field audit user interval access access level 89826
access timeout patch config query debug error handler host status thread socket field buffer 87355
update counter pool port 88482
thread thread role access counter field status schema port 90476
audit response query channel audit timeout update q