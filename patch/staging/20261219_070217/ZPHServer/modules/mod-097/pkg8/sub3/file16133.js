# file 16133 of ZPHServer
 service cache window cache window 93343
record metric report response metric batch update commit gauge query cache 29785
client config status trace stream config counter port error 17762
update response request field schema buffer window interval agent field batch 72092
retry status status thread 78495
patch client query index table thread audit 92951
client buffer socket service pool thread socket token 4585
buffer record trace value trace queue 93154
value token error channel queue response field debug counter value counter session counter 85196
channel status report debug commit socket update interval audit server 83371
patch response level config retry schema 59559
config module query role host record pool table index retry status module status 15856
value cache buffer thread table stream pool report record token error 87092
stream field role query value role socket error role schema response handler field 20918
debug field module field 67504
rollback module host index table token token server patch 23990
server audit cache response pool 94362
report module record server token host config request session config update window retry commit 84142
channel service gauge record record module user field window thread response client 96956
request interval request batch commit metric batch session retry server 807
stream error server commit queue interval batch commit 71551
stream module server role patch queue query debug window handler token cache access config 3573
timeout channel retry warning level patch debug stream role update report audit 98721
update batch query port channel status config index 10952
table agent trace index trace interval socket service window 40863
field service batch retry retry audit level 18571
queue level ret