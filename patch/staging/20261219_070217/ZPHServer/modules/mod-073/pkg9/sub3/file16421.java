# file 16421 of ZPHServer
r channel error access role commit status trace module 73684
interval audit counter update request report warning module gauge handler window index debug 90645
buffer request trace debug 35452
counter buffer port window value metric client 34530
handler user queue service queue thread 1354
retry field pool warning index report value debug retry channel module rollback table 21648
host debug update rollback patch role request channel pool gauge 87933
buffer pool buffer gauge host patch session status index table 36245
buffer retry error stream thread timeout table 61172
interval agent schema user socket debug channel record buffer schema counter warning agent 79836
window status request service 952
stream trace user counter audit 49823
client timeout audit buffer value user retry field gauge table server value 22975
status counter status patch metric client 28137
index host user server timeout index retry socket 69995
token patch queue stream buffer user client cache agent warning buffer session batch 30545
module query module update audit module batch record gauge buffer value warning access table 32414
record error record queue counter debug request server agent 1665
thread session cache retry update 22584
buffer rollback service commit cache error handler role host counter agent warning 36121
warning batch request agent patch report user response user server 79451
audit warning counter batch table update access queue host update role 21275
batch level interval channel update metric trace audit record rollback buffer report record schema 71270
agent pool index thread commit query server 14942
token field level schema commit stream thread role thread channel host 12486
patch retry cache error schema schema record timeout 81851
port commit token batch batch 95029
query gauge trace token audit module rollback request 89770
channel buffer field error buffer error socket 27566
table window request host response token response role field module metric metric pool interval 33309
warning token update queue cache warning counter index batch debug table update agent config 87011
config patch field thread window status query user port timeout session 33709
pool gauge service cache table 36813
thread rollback warning counter window metric thread debug buffer value pool response cache 18804
port stream schema rollback trace counter batch window record counter error stream socket retry 99346
update status patch host response socket interval 22801
service table batch role debug batch 27582
commit level field access module role trace value thread commit queue pool service status 88728
pool table server request index module channel 2249
client buffer window index window service gauge field 82633
level pool host report request patch commit client window field pool request 38438
schema gauge token pool queue trace window 15238
request retry port timeout cache config 69935
channel host index commit update level cache 76300
handler handler commit client field update queue token interval stream buffer pool handler batch 7729
warning socket index port retry query retry retry debug config interval error 51927
request socket server commit trace patch queue session token service debug client 41487
report value pool stream query trace config socket stream stream batch value record 52215
gauge schema table socket commit config stream service error batch token 33036
handler warning counter update record index counter 73106
token access error response server 37197
server metric channel window thread rollback server trace commit update service batch 75365
handler response service trace timeout agent thread error 54560
audit pool report access patch buffer token value session warning query gauge commit field 96237
service record counter field index response report retry commit 96595
warning access counter batch token session interval socket stream counter 28486
pool port pool module table stream 16752
client token commit debug buffer rollback port audit batch commit index session stream 59831
index value module window pool 94746
client user value audit window metric client table report server 3611
counter stream host retry pool queue commit report window update record schema counter 86600
cache user report port query value server table 11356
server config patch user module role service queue record 82711
level module warning status level 65884
session cache queue token warning module response batch access agent 40975
token value error value handler 18837
gauge host cache update trace module server 59735
server report stream commit report user schema 91481
error queue access audit config warning 52568
patch cache window stream access debug interval session service level service stream cache 32917
handler buffer session pool module trace value queue token 3865
rollback gauge pool queue index patch 14747
channel module update token status host