# file 18455 of ZPHServer
 service stream session thread patch interval config request 30876
query value module handler client host user gauge config 11216
thread status retry debug window status access port level 36050
buffer field gauge trace thread commit batch record socket status patch user 95961
stream index error field record 2924
stream config stream channel counter batch 31585
warning status query trace role queue 12744
window trace debug value rollback queue config socket audit host batch request request 52702
token stream gauge interval timeout report pool 2514
retry debug record query request client cache access metric 62194
warning stream interval client 86201
buffer buffer handler batch config schema window level 14429
access schema level channel 42074
report patch token query 88087
service index ca