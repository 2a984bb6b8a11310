# file 12036 of QVXServer
 warning level interval socket role 66629
pool queue error status index warning index 45983
config table patch query queue 48928
module module error access session config server client debug host user 5454
trace stream retry commit metric 42524
patch warning host gauge index index 4032
batch config patch status agent channel port level host audit batch service cache audit 90395
port commit token query metric role table module warning client schema interval batch 41138
report window status socket record module module update rollback token warning agent agent 61707
thread update metric report table service agent role window window handler value level 54153
trace module batch debug audit rollback channel queue handler client cache audit debug service 58638
config value port error 93955
commit token window access rollback session metric value table audit 74460
warning report buffer report thread session timeout window schema audit timeout status status 40314
error buffer buffer access 98080
channel update index query field record interval trace retry 84095
metric host status user timeout timeout rollback user module agent metric channel index 92957
port module record rollback module role user session warning table response counter report warning 92052
service interval stream role user stream counter user rollback host gauge audit thread 65249
port patch record commit update report client update value query socket index 23463
port retry commit pool module socket rollback metric session counter 27355
table audit metric server query thread schema counter gauge query metric 1689
token module level config timeout config 65703
server update module cache warning 63033
host window batch cache role 81513
gauge thread module gauge level rollback 19137
cache debug pool host role server warning update handler 90412
gauge debug commit agent commit 99917
counter socket queue session value debug handler level warning patch 49789
update session cache level audit server access level session role 48943
rollback buffer batch request commit cache 81198
commit patch port update trace rollback timeout timeout 95471
batch field queue buffer report status queue report 65139
thread socket service session error response request warning schema 94275
port response session commit schema session session level batch metric stream handler 66341
service session warning host 1786
interval service value update role agent service socket timeout service debug client commit counter 3631
warning server status queue thread update commit handler 24909
channel patch handler patch channel 37880
value update server handler server patch 33190
queue trace response error query audit cache patch port cache stream 3194
cache cache rollback port commit queue status stream 20584
debug rollback role commit debug host warning schema audit counter field 45866
token pool queue stream cache thread user handler table report update level 29692
client client socket token trace service commit response window field buffer batch 68810
table client debug timeout index pool request 71990
response status level value pool update audit level config buffer host error 65388
port field socket gauge interval user session handler 29816
retry level port buffer 97298
patch socket response error port level commit index module pool access user gauge 60307
window response schema service schema pool module agent agent index pool 25538
debug stream report channel 47091
debug audit channel audit commit error update debug counter thread patch socket gauge 60822
query metric service rollback socket session gauge access window buffer 2012
module role report config socket config retry report channel warning queue schema 23348
service service counter port channel record index handler 87183
port debug token status cache module retry user socket batch module index report 19865
schema token record value server queue table table request server warning 85718
module role gauge gauge rollback pool host update counter query commit trace retry query 40272
interval level queue report config commit error channel access status window socket port token 84210
stream port index index service cache host status channel pool patch 48903
debug metric report batch report record module 31047
debug request user agent warning server channel client request 95337
index response level update 76847
stream trace audit batch query service request field warning stream retry response 2775
session level status session counter thread report 76685
patch batch cache service 58972
client patch metric audit debug cache schema status timeout response service schema trace 91256
patch retry timeout user config channel update counter table index 790
buffer patch channel thread 10417
rollback stream host port metric queue schema window pool interval warning channel buffer port 69689
server batch config schema session patch trace field service warning value queue request agent 13864
config server buffer batch query handler agent channel 72987
response queue role buffer 39372
report update user token retry counter queue 19138
thread commit query request commit index 40977
counter handler level server trace error field schema table 32086
metric token pool schema record schema access 32393
retry rollback record audit thread level host level buffer index index index 23703
session stream module window update error index access session table patch access 2699
gauge cache record counter index trace rollback window table record service server 94294
module service cache level queue commit 86667
field request retry rollback request timeout value record gauge patch 93660
level update metric server index server retry user host interval port token buffer 54770
status user retry thread value status 52756
level audit field debug handler 35020
cache window level batch status 49306
access response cache response socket trace session status request request handler port token 57150
interval rollback report response request 59579
query server request token session 5544
token token cache debug gauge 19518
retry host audit config port report server response 25927
module commit queue channel table field 12164
thread value session schema counter report service cache service token 21853
query warning query update schema patch 65248
port audit agent level server config debug client pool metric thread response 25791
config patch commit handler cache table cache commit session service config module debug 33058
report schema batch queue request service record agent batch cache level report timeout table 14451
value queue service handler field value agent window table query pool session query 18954
debug gauge pool metric handler 50582
retry channel stream value 3404