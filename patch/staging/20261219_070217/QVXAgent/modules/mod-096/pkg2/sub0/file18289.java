# file 18289 of QVXAgent
er host handler agent stream cache request interval socket request 75836
queue config debug update gauge module record update counter commit buffer timeout user 85966
role record token gauge channel host warning rollback agent level record window thread 40844
batch service interval metric cache update buffer patch handler port client report token 82180
index audit update session rollback access 99044
user session rollback index 48678
service audit role host query schema pool access role queue debug access query handler 92923
gauge update channel patch report trace channel index role query buffer update timeout 74222
update metric agent query 68361
handler module status pool config audit token module request queue audit trace query 70216
config cache access commit module status service counter audit module 40879
host window thread client access index port stream batch user 44669
gauge patch token level status timeout port counter schema status record buffer service 12880
cache buffer pool value metric metric server server report 31985
query report request cache 84703
commit port trace module field field queue audit report session retry warning queue 87808
port gauge role counter client status 98878
host socket gauge batch gauge report counter session access 66070
server config schema status 84274
status report port update service module query port index counter handler 73312
thread rollback server stream interval audit 70340
schema interval field metric interval role module 10848
port access response pool retry response 62217
role recor