# file 11348 of ZPHServer
ch socket response query host client 46840
audit request agent role warning trace value warning status access batch queue trace retry 69059
config status interval update handler agent host patch rollback role 91600
debug level table error socket stream pool 35716
buffer field agent warning timeout response server index audit token debug record 35602
batch stream pool request client commit counter cache value query client 45705
buffer error level agent record 33410
query response queue session cache patch record socket index server gauge report 61011
query level window access thread 4934
patch port gauge socket 34777
error user trace retry value cache response timeout access agent update token 913
field socket role window 9992
interval token cache debug socket handler report field metric access 22641
service rollback service pool window 23603
record commit debug rollback handler config handler token 672
port handler access warning token user index access handler server level commit 85656
handler channel batch interval warning pool channel retry 10633
patch client rollback host port debug server thread 12838
query pool query query access buffer warning 95983
warning status port port socket response 23794
stream gauge pool value request update rollback stream token value 67047
report session report agent access rollback 40481
error cache gauge host warning 34717
user session session value debug request index window response 21184
index commit window config response retry timeout retry metric port warning gauge counter thread 33757
error batch error audit timeout channel metric 69234
user stream report field response 4089
module user report window field commit schema status metric 12936
cache rollback schema interval 10246
role metric response metric queue level status gauge cache 4484
module module channel value socket 61355
config record update timeout 48828
schema pool handler timeout user queue host queue table host status gauge metric rollback 88062
commit query trace report warning commit response report access stream cache 11238
role value response stream socket table retry 73086
field pool cache audit 42987
socket access config handler batch host thread cache warning 82289
port status service access rollback timeout host warning patch 24682
warning audit access audit config schema session window request config 3058
handler interval window timeout record channel session warning module socket batch gauge 79722
pool role metric retry record schema socket module response 29125
debug role thread handler level 90707
interval queue patch channel handler pool trace gauge role table retry field session report 24064
gauge module stream warning update table field cache user token status commit update 61695
channel status warning pool patch agent window 6611
host level service service response channel session thread 75337
update gauge batch host host client level metric user level update host 5515
rollback socket host handler metric token pool 86364
report report stream value 18394
pool host pool debug host index patch window pool 37605
request session thread counter index rollback record buffer response server query audit channel buffer 88089
agent queue index schema user index debug user query table status 90805
handler role field port update status role service retry commit queue schema error 38081
port request table config status agent schema client 55825
level update channel buffer gauge host record rollback host debug response 48434
rollback retry stream window server pool warning 73523
metric host host module field thread 11899
schema audit schema queue 60374
debug handler trace service timeout interval client 321
index user update report error table retry counter host query schema value timeout metric 88387
rollback config status query thread interval record handler response trace 82505
record error socket status module port 33489
window report rollback trace token schema interval counter metric buffer field patch 2410
config schema server server 72145
role rollback session update socket table audit pool status socket access 95140
query gauge buffer interval agent window value service service 92572
cache patch interval trace debug query status retry access update queue 86985
report gauge rollback rollback thread pool 28024
token handler agent response rollback pool user cache timeout batch schema 14449
socket client module rollback timeout buffer schema 81045
user table response schema buffer query update field session 20499
stream stream commit commit batch warning 82583
patch retry socket report access buffer commit debug 40496
user cache record field batch timeout error cache buffer user channel retry config 82057
window value agent timeout user port record 15196
config response token gauge commit status counter socket thread batch rollback trace 92765
retry table thread agent cache pool field metric cache batch 19458
debug warning role interval session commit 38890
request warning update module patch query module server response server status field 31070
value session stream table retry c