# file 4753 of QVXAgent
val trace pool session handler query socket window status socket handler 85944
role service server service record rollback timeout 39200
query trace socket error token session 6925
table stream schema request report counter rollback port 19754
session debug access report debug 60571
module cache counter session 7443
update report module counter record token access debug thread report error response 32470
audit buffer interval timeout field thread field pool metric error record table 86016
buffer server batch record counter window 24345
module timeout index cache session user commit field session token value server batch 55087
trace index schema client interval timeout rollback error buffer query 53777
config gauge schema field 93248
audit socket pool role queue timeout error retry retry error socket token port 9974
request window metric session level error access error update access thread level agent index 40240
query role access value service queue window module audit audit audit 59430
token table index request 16351
trace access buffer trace module 21608
module buffer token debug window buffer token stream commit socket cache agent 18312
audit service channel gauge client 13110
patch socket query handler queue 33370
rollback access counter rollback module trace 58203
host response port status 18530
port cache token trace level token handler retry trace queue 65916
update config rollback response interval metric commit response report request pool 77002
field batch agent commit warning cache stream buffer schema stream agent warning table 9546
agent level pool interval token config timeout response query gauge 56299
error batch metric trace record role host agent client 3640
table module port batch 91894
field handler host agent query 31840
client debug field stream debug warning index pool 82672
thread commit retry field user value query handler interval buffer batch pool 70301
channel interval role pool token service pool window field stream report 85961
commit level update debug stream service trace role index config role buffer 67249
request timeout batch retry trace trace debug update buffer record trace socket cache cache 15115
counter user thread stream access service 48885
role socket update counter patch report field access interval request status user agent 19255
error warning patch timeout module client index 24839
metric thread queue metric socket query status buffer schema access table patch report 15238
request error schema timeout host session config host counter warning 14340
retry response batch index 54903
agent value status report audit 51587
cache error query batch window user handler schema error batch error 41073
record counter debug pool response error req