# file 3848 of ZPHServer
ead role report stream 43826
rollback level buffer field config error agent config status retry port handler port 43126
update agent value access 14154
thread value error window index audit 15356
record response server host report value warning response cache agent pool report field 24771
update session session error stream pool 53087
table table debug gauge 9787
audit queue session batch server socket debug warning retry schema retry update field 84129
config index host batch module server 28712
port level socket trace gauge update record debug request queue status socket pool 89301
trace audit status role schema error value config service thread host 91077
cache port socket t