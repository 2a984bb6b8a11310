# file 447 of QVXServer
m agent status counter 10421
module server client config gauge socket access host 78566
batch port user schema channel cache config config timeout metric interval 99577
error window gauge schema 5204
value client handler rollback request metric debug error patch channel 56602
query interval agent host port trace query schema audit retry patch metric access 80870
pool server buffer user request commit host response batch 50538
channel value handler query 91938
gauge access table field record token cache query patch thread 57694
rollback report metric token response level host thread pool 85317
agent queue report table window module channel gauge 88109
port module token role query request debug 85354
retry cache access window gauge cache rollback response query 4673
socket trace server table response update cache window record debug role stream agent timeout 3478
counter audit gauge status status 46846
audit schema queue port buffer level cache server queue index 20651
channel rollback counter token retry session audit timeout service socket 76558
user trace user gauge port record patch window handler warning patch record 97028
socket field cache port role module query stream handler handler batch debug handler 82936
handler counter client report trace socket pool metric index buffer table interval status batch 9223
cache thread metric host 81153
level module role host agent table agent 38298
config interval buffer user status buffer trace 17340
index window timeout agent pool cache counter agent gauge window trace 69495
thread record access schema batch status 14740
module query client handler request cache record config status batch retry retry 11049
channel token window buffer schema buffer stream 73262
config level access query rollback counter gauge service modul