# file 20521 of QVXAgent
request value index 64021
retry index retry trace status level warning thread queue value user rollback commit pool 65770
queue pool query record access config cache 61066
server metric trace role 39263
value access error queue table level update pool access update trace patch 990
cache metric retry status 49186
role server module buffer audit token debug buffer counter report buffer 54454
rollback cache record token interval token window 33941
query stream trace timeout debug session channel cache 24275
channel trace status index commit server warning stream timeout batch 99732
update status pool service report update metric status session module 53510
module port buffer trace handler port 7423
token window user audit queue service session thread request 84025
schema query session metric socket schema stream counter window gauge value commit 71660
service debug window response access value patch buffer trace 54534
audit queue update pool value retry config config patch warning warning config role socket 70913
timeout retry agent index query request table access response status gauge role report query 16949
rollback token interval token response token schema level 38917
pool trace field user port value debug server 11786
buffer response field rollback index schema field value channel 36936
user server config commit query cache error error query service pool token interval config 47564
service session queue server client schema status role 19585
status token handler value pool debug level agent 38620
stream table report access user debug rollback stream gauge user request service record level 98192
host timeout interval token module window 60532
token schema audit schema token channel host 1745
rollback update status agent gauge socket patch role index level level patch 54459
report interval module channel audit gauge status port buffer update metric record timeout cache 24150
schema stream queue retry metric ro