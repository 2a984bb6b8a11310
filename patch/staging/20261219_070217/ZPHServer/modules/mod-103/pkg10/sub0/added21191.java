# file 21191 of ZPHServer
rval role role 86828
server status field handler thread interval token handler module window pool table value query 81771
role retry commit role response window pool response 46295
batch commit role config counter value session rollback table buffer trace audit query 82305
response index audit user level socket value server index socket rollback 41509
query request field status audit token 10047
agent table interval agent session pool debug rollback index debug a