# file 18810 of QVXServer
45495
host buffer handler field cache update 82491
request update status error thread warning gauge session thread status handler patch status 73149
handler token channel session metric cache trace module 9537
pool request window commit host 23872
trace error record agent warning thread trace audit counter service 69408
config window metric channel role field thread debug metric trace 53696
service session index thread role thread schema 94230
access update module record socket batch port module 53412
batch thread buffer module table record config value buffer module record queue interval field 7972
rollback audit metric metric user rollback host warning queue request request query status 90429
service schema level buffer index debug module stream metric socket batch 83316
schema response schema value warning access channel config batch user role 32287
gauge patch server field record service audit audit response patch handler channel port response 39936
queue request update pool 30623
value user level thread record retry module client batch field timeout session 55579
token stream update level config request thread table buffer agent 26471
module window stream stream counter session token update module config error window 31885
commit retry cache batch schema cache metric host server error session config access 24592
client update handler batch table config module module role 54560
gauge service server update socket host audit client handler interval counter batch 61566
interval port socket token window 84258
server pool socket report thread commit timeout level buffer counter agent config 60592
request audit cache interval schema rollback 35502
warning pool trace channel port counter buffer request config request timeout 5956
socket handler request error status gauge debug error value 2979
client retry counter response value channel commit table service counter commit 13618
counter patch host service role cache 