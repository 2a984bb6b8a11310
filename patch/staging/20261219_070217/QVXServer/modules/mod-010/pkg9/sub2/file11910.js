# file 11910 of QVXServer
back retry agent stream service server update timeout counter query batch 26602
schema stream user interval module server role thread token client rollback audit 89229
module host error level commit index audit debug query schema agent service debug 440
metric config port request record client table socket debug batch stream index retry 16467
host window session timeout channel update config level warning 70703
patch value record table 72245
commit request status role buffer module 97595
cache client commit cache channel server counter request commit report agent pool batch value 95534
channel response report port debug index report service role agent client 93981
pool metric gauge counter cache trace module counter config status config 97800
audit index interval record trace error pool role access socket error 70526
batch config server rollback cache field role port cache status config query 68256
stream schema metric trace cache cache commit thread user 14412
channel stream retry cache 2953
counter table update buffer 21112
counter module report service client metric retry status access request 61979
debug session gauge rollback 40867
window thread commit agent pool agent rollback 48649
debug retry error field audit access commit rollback warning host server 37884
window user batch index request query record module 65769
index buffer server audit cache port client cache 3818
level user timeout interval request retry host 84526
request timeout client commit 52771
level queue agent record cache module status 85454
retry host field patch record pool 22328
error index buffer commit request interval 21645
access response stream pool stream handler agent batch pool 64361
patch stream cache error trace handler buffer timeout queue rollback queue role schema 69027
table value timeout report 44861
level interval service query counter client user handler window thread metric token audit 14153
debug query rollback port error window gauge status audit trace 92278
agent session index debug metric error session interval 44564
field session table client schema handler 47257
token access config patch level debug client commit cache role 65885
query update table warning token schema 14357
schema config config response trace server config schema audit timeout cache debug warning 41742
stream value counter channel server response 77802
agent access report stream counter audit commit status audit 82020
error debug request service session index stream level 68242
access client queue thread retry 2852
user gauge rol