# file 18333 of QVXServer
rt warning module gauge handler window index debug 90645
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
client buffer window index window service gauge 