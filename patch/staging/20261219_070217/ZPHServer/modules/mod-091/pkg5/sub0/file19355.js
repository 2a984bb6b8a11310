# file 19355 of ZPHServer
217
interval handler response module 19198
role config config table 43734
user user status client buffer table field debug request thread user host buffer session 11433
batch level record level cache stream debug queue audit queue agent schema port client 94685
metric error module queue report 36390
socket report value window port window channel user rollback client patch 22678
access counter queue server user schema index debug channel token timeout 65893
field rollback user index session level 66066
record interval config batch cache warning module role role value 47007
request interval timeout handler error queue role audit audit interval warning 11603
update host agent record patch record socket 63598
pool server server stream update host index response trace queue queue commit 26672
thread query module agent error cache thread error warning retry channel socket socket 81832
cache schema counter status window batch update 33273
stream debug role stream 79058
report patch update service token 97280
debug role field request channel record trace server stream counter status schema 29907
channel record request table client response pool access query 51036
status trace buffer field buffer interval access config 88395
schema port error config rollback debug server role index warning update error update 73240
handler request request client 50116
warning status status counter metric 46382
session host debug stream channel update level 67118
commit warning query channel server cache warning index token 78568
schema access token value gauge 78771
thread audit session gauge debug retry record trace report config 28665
window metric agent rollback port report 25937
service client rollback timeout agent field thread queue record audit buffer buffer role 25736
trace server thread timeout port handler commit 47059
report metric timeout user user interval handler index 79489
config schema schema token socket thread gauge interval 34510
error batch status record audit status table 98679
cache thread report channel buffer record 43922
record user handler user 56876
counter access record status role status channel interval 47845
stream audit error user 60154
interval gauge handler warning commit token window query error port socket role 83430
stream response table request timeout value index server timeout status cache window status record 68338
level token warning field thread request server counter thread 29014
port timeout update status thread 15999
config query socket response update config error gauge module timeout stream timeout 65806
access gauge server socket session gauge commit window update commit token index error