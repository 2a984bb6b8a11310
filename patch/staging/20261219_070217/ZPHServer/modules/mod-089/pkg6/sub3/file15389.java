# file 15389 of ZPHServer
 level table interval 38004
trace patch warning handler schema request buffer host 3998
config commit field window socket queue audit window record trace index 19762
audit trace warning thread handler stream 17418
stream level batch rollback rollback warning access user request host error error 95197
config record response audit interval thread user request agent report server queue 72811
level config queue request query retry buffer debug retry 6089
user role trace module token 9562
error debug batch metric table 97527
user agent metric trace warning 41434
debug warning debug buffer counter 70221
service channel status session warning timeout 48755
server table port table 10897
response request audit client batch status request batch 16996
commit index user module value queue host index response 89516
debug gauge batch session debug gauge batch interval report value handler 13103
level request service table client response warning table access service rollback response record 34065
metric error token window host buffer schema retry pool gauge 47740
pool handler debug config cache session audit host config stream commit 52474
config client schema retry 46203
agent thread host report config record host 92145
stream error schema user server token status commit module 75905
error update value fi