# file 14548 of QVXAgent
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
schema stream queue retry metric role 51508
record trace server session thread metric index user trace cache pool 58198
index commit pool retry agent buffer handler pool token role value field buffer handler 76901
role report config interval timeout record 59779
access rollback update cache status retry metric window buffer 6303
cache stream report status cache socket patch 28645
error query window socket report counter table 34436
pool request query window query socket role rollback 94255
token stream record error session port host report handler table response response session 2945
access query status client trace error gauge patc