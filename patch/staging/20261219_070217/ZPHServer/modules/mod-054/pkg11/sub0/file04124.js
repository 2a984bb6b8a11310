# file 4124 of ZPHServer
rval batch socket response query host client 46840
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
rollback socket host handler metric