# file 18328 of QVXAgent
module rollback table 21648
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
batch level interval channel update metric trace aud