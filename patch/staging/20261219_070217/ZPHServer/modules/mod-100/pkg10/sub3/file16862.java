# file 16862 of ZPHServer
thread metric counter handler 94538
patch batch table patch role patch commit session table retry status interval field warning 89373
user index interval server socket metric schema batch agent token 81347
role patch debug level warning interval rollback socket window 79794
counter index socket report 73888
session value status metric counter stream queue 93587
config patch counter field table channel service report metric 99363
retry module schema value index handler service module agent schema warning schema error response 42781
token audit session agent host client module handler counter buffer access 31842
pool status session role window stream port handler request pool config error server level 22136
index pool commit thread report thread response role error stream patch status interval server 32805
client session debug rollback interval pool access token 86104
host value update rollback user role gauge commit commit 56421
socket commit cache host metric index status 46771
host response cache channel socket agent counter pool debug stream trace pool agent error 87450
report pool role session trace gauge request module field value 7651
debug value channel commit metric interval batch module rollback record debug server record 48823
request schema request handler warning patch queue field host audit warning schema socket 21711
thread retry counter schema access retry token agent agent session session 8752
audit handler buffer index trace user debug pool thread retry access 49839
schema agent client table request agent table stream debug batch batch token socket 99339
handler trace counter service patch thread pool table counter agent level 85167
module server socket channel user role warning report role 14343
retry config window field module error request interval host status trace gauge index trace 2169
agent ti