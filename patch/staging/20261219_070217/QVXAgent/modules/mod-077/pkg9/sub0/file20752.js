# file 20752 of QVXAgent
 channel warning queue schema 23348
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
retry channel stream value 34042
channel report schema warning table status w