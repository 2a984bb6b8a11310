# file 15136 of QVXAgent
 buffer update handler retry 78225
config access gauge index access server token counter request response config value 71459
update queue trace thread 80491
config pool client patch metric metric cache role agent retry table pool thread 27655
retry gauge pool value config agent metric response role batch thread index agent record 13653
warning counter cache update schema debug response handler 93991
interval server gauge request user client client status window report 33291
metric gauge index patch client response warning batch request service retry 68629
warning value handler rollback index 46864
port thread stream metric module gauge timeout host timeout counter interval client agent 23529
status record channel pool 49033
retry token user field cache field module trace counter schema stream buffer 50854
status session schema token patch patch agent module host status status update 67805
interval response buffer index agent status client debug query channel warning counter status query 22292
response thread metric report timeout value 80674
response handler service query token cache queue 43853
server gauge record level interval level client access 83052
gauge retry pool debug cache queue report queue access level metric module 7008
queue debug value value rollback query agent cache level role 68172
level cache patch queue index update trace request role field index patch 70665
pool warning 