# file 14805 of QVXServer
a 52691
channel interval audit metric cache value port patch 77759
error audit config status pool debug pool cache 14653
stream error gauge token rollback batch config value patch patch socket window error role 15575
error patch window warning 96764
table metric window interval queue interval session record session 36438
buffer update schema counter 57640
request window server session handler thread service interval commit patch response token 50298
cache update port record warning patch request record 69512
level commit metric host cache 4555
record buffer trace module warning window queue metric update 78060
role service stream session thread patch interval config request 30876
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
access schema level channe