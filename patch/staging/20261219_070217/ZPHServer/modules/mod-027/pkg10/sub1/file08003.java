# file 8003 of ZPHServer
nt port token config 36378
gauge service gauge access value warning server session token 11125
query request role table config user table 19556
audit record buffer audit session record counter counter record 39884
thread rollback table schema value error index token role window server session 48698
record query stream rollback index index field 44613
agent channel session buffer host value token stream agent counter 3381
cache role server trace status record cache 313
host config update commit 47172
status queue batch stream role rollback client timeout update stream token 96793
client client record retry rollback 14540
request channel cache 