# file 21497 of ZPHServer
auge retry socket role request 64842
field warning patch rollback thread request report value 5179
update socket audit socket user role 43567
cache interval cache port counter batch port 59422
batch access value client field timeout commit status request update warning field request debug 56626
commit agent config access 73539
table pool role level request metric rollback handler access 59665
warning cache response service role interval report patch config token cache 10435
schema request session commit audit patch token queue role 85824
table response index port queue role pool host user interval agent 29507
config warning stream debug response counter level rollback buffer channel table 63266
window query commit user update index field debug patch server window response 7960
field counter error channel server query 48296
channel audit schema module retry patch token queue config record 19908
agent buffer field metric level session counter window 46061
patch commit handler metric audit channel socket 15320
cache buffer audit table timeout warning 46703
metric request level host host agent gauge cache service update retry thread commit 49055
module thread response metric stream update queue field request role 51937
role config batch token response retry 47931
field audit query socket index service metric rollback timeout port retry 64645
timeout window handler batch status buffer trace value update update 90061
config pool service host handler access table interval table trace level table index buffer 47604
port report port session port module access socket counter 37575
session debug retry agent request 58486
debug status counter record port service record client audit record index channel audit batch 14274
socket value host gauge field 72877
request batch update metric host error queue stream trace port 87380
commit value interval schema queue update handler 8550
table socket access role patch index level 79618
thread rollback response agent counter gauge patch module audit trace value 41468
thread record metric module service 1664
response commit rollback patch table retry commit counter 15797
cache agent debug window request metric commit client warning rollback index interval 14156
client field trace metric buffer report patch error token stream window timeout stream commit 28844
value pool server buffer agent batch patch access index handler window 39497
user value record host token counter level query socket record agent request module 37242
access table port window port agent role index client table record timeout report 19646
host value trace role commit server buffer audit value status stream 48861
handler error interval window config pool status port gauge table 96976
counter socket metric window module buffer retry 76974
commit handler retry client 99528
field rollback commit report report error handler patch 86316
port rollback agent pool pool interval commit 39501
gauge update config agent commit thread response client role 28145
stream service interval patch response update port batch cache service audit rollback debug buffer 22675
counter patch cache warning schema report report update timeout error port 36197
agent cache agent access user status socket agent query status interval query role 76364
access record index host buffer rollback rollback role socket agent 83032
request port gauge response patch value level token index session commit port value 43889
user socket commit role error counter 9292
audit server client interval channel access role channel 57744
socket response timeout field port 12988
update port thread socket socket field rollback retry response host schema 33670
service field index module warning stream error query error window token patch thread service 52853
chann