# file 11645 of ZPHServer
module socket 27866
commit table window module buffer client window counter value 52838
socket retry agent response rollback thread query access 40351
buffer handler table warning counter queue query update socket schema 2493
counter update session agent index agent queue response 17704
response metric socket request record window report record 52365
cache window debug patch timeout port socket level metric thread debug host queue 91057
trace buffer field query trace request commit config agent client buffer port access host 7298
module socket counter counter schema debug request service agent session port schema query warning 66849
cache request metric user schema host handler batch timeout queue counter session field 71869
config agent retry service thread index table 22262
gauge index field window cache user user queue cache cache 28886
retry thread field stream pool timeout table 88448
value error commit counter 65363
window debug record service schema 88415
cache trace buffer agent schema handler client handler index token 43606
batch report channel pool buffer metric 40245
server commit patch session trace index commit 26251
table stream queue socket cache patch batch host status buffer agent 85939
patch level interval commit interval role counter role service field report timeout 95685
warning status rollback service 18742
channel module status retry table rollback error query user counter 40327
cache window pool server 