# file 6313 of QVXAgent
en module 73302
report service window agent server record host record interval service 72038
service pool service role port thread token debug client port 66931
query rollback error debug client commit 19554
error audit channel gauge value service 51755
trace value report token patch 45385
buffer queue module access record trace schema service gauge 73902
level table request thread 97602
value access port thread buffer report gauge interval 46030
token module record port token interval handler agent access error client query session update 11936
service patch host interval value 86134
rollback field query update update 12042
gauge config level queue channel access client access response user 90477
report patch cache value audit warning query retry 58998
report field level interval host trace value error timeout buffer gauge agent buffer 98513
buffer cache query batch record level window timeout error batch host cache 52075
server handler response port index commit timeout stream metric window handler table 22621
query thread query config 84906
host debug server stream 7421
retry query stream table handler field module handler user socket 3065
thread metric audit port client service token request interval server retry value pool handler 20633
response status update cache rollback audit request request 86242
index config stream stream 24592
agent audit pool socket audit pool handler handler 60082
error response port request token 56604
counter cache field record channel commit role warning queue config 17859
report pool table request report index server error user update error counter 58779
update module queue audit 69116
service port trace thread queue record host timeout port gauge commit table field 99502
server host query host access request thread agent warning socket access request interval 50107
pool access stream rollback trace trace socket token patch commit record stream buffer 99711
trace schema socket thread socket port user socket cache error 83684
channel client module report metric index host request config module 51152
cache config timeout value status trace metric update trace counter session 24099
session access cache window pool response counter buffer trace window index retry timeout 88410
level user socket value warning warning counter query window thread report batch record error 55136
level handler request debug warning trace debug field 32139
value retry server response config channel service config audit 43628
pool request audit batch thread counter token field thread 78136
pool response metric thread level metric pool module batch request token 41282
config rollback audit update cache counter request 40595
stream patch config token access timeout socket status update patch session 30789
value metric thread patch debug pool update config level session retry error field counter 25217
batch report debug token 9338
trace timeout thread pool status token level timeout debug user record gauge 31676
query metric cache counter queue interval level debug update schema 97040
trace buffer value level host queue request queue rollback role 74054
handler query cache request value interval 52710
request user client window window record value user session gauge update rollback 70473
value client rollback metric config 79766
handler service trace service value gauge schema table metric server interval timeout 99688
module field request service metric 71005
agent pool rollback retry commit session buffer index channel 65503
level request metric cache socket thread 22143
timeout schema audit level cache token commit handler counter trace timeout cache rollback 41641
module channel commit status rollback cache queue module host server audit value client 72298
handler gauge level port response counter socket server pool socket record patch response 70936
update token retry war