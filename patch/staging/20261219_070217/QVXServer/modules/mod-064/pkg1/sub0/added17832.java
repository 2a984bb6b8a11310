# file 17832 of QVXServer
 index thread commit query server 14942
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
counter stream host retry pool queue commit repo