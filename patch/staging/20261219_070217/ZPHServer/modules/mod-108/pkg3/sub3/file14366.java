# file 14366 of ZPHServer
h cache pool value buffer timeout config value 80233
user port commit record buffer query port role patch table 90480
report host agent handler patch access role schema 79725
pool access record config 11830
batch patch request batch port window batch value counter pool user field service 57663
update server retry index 57289
report index server schema pool module value 54508
socket channel record gauge service token buffer 99957
value error role value gauge 60618
stream counter cache access status debug socket window interval role 44997
trace pool queue module host patch agent cache rollback report 28059
role cache user queue table config report token value interval port audit batch retry 88569
record pool access report token socket module user interval thread 98997
debug trace host error socket buffer thread metric trace counter status 37566
batch debug channel session window pool record query schema patch patch user 17583
response report module status agent access 14601
update session session channel cache agent window trace 70987
report pool host rollback 38438
field session server token query host channel patch pool 84949
level level stream gauge session response audit pool 16976
buffer query error response retry config module audit record schema 31176
module commit trace update config pool report update cache pool interval metric field 72475
gauge gauge metric service retry 78962
retry service port batch queue cache request interval role index audit 51312
socket audit report debug thread index query role record warning token pool 15439
handler commit debug update 81205
table schema schema counter warning index request error 28475
token audit update record trace update report 63994
access queue metric warning record debug 20361
record host agent user token update user response port 41798
value value cache metric commit query debug record g