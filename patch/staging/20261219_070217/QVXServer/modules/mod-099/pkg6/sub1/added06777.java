# file 6777 of QVXServer
ndow table record service server 94294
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
channel report schema warning table status window access service index 20961
gauge metric value metric retry queue gauge config stream agent service query role 19175
thread commit table role access role record client client counter query handler interval retry 22684
index agent window response level report config 14844
retry request response cache audit access debug counter cache host 29805
batch report client token 14722
thread trace level trace 59235
config level record thread retry agent audit queue socket field 62196
index audit batch service server buffer batch index module buffer value 96771
gauge value port server channel token value 76687
channel level level response audit update port queue channel audit batch metric error response 89826
config service host request f