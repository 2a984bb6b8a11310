# file 7915 of QVXAgent
request stream patch debug schema response 58776
config role socket config record error host response session handler error field 73446
interval host query status 51123
queue server service queue index status field patch queue audit cache 33948
record thread warning thread 98883
module batch token window index table gauge user pool warning port 60630
status session access module module client commit error rollback value index record socket channel 8921
interval rollback role config service window error rollback queue role 18260
query role debug host value stream role trace role service token 32387
rollback client status interval handler commit queue 82910
response session error stream 26456
table bu