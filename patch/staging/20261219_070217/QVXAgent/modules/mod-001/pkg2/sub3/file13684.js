# file 13684 of QVXAgent
e patch window rollback pool 50033
audit report module server user port batch 65944
thread schema query update client stream role token update schema 11223
batch timeout schema queue cache 60325
index field service audit thread channel server 89025
window patch metric warning warning retry handler 93462
status cache batch pool 87343
report level metric service user 5936
cache cache counter record buffer token counter gauge role batch value 97703
rollback pool stream agent client field error server query rollback level cache 16818
rollback service commit socket trace query interval service thread 57999
channel timeout table index handler 62717
session host status thread update socket value interval client host index record warning 17431
query handler window gauge batch report user level socket token index role 18543
host role thread table cache 49403
channel status handler handler warning cache cache 78369
trace rollback field cache warning handler rollback 17972
field buffer channel interval schema handler interval error 41780
metric retry access gauge level 16419
host field cache session trace field host host access role server host socket value 15183
counter token window buffer schema warning channel thread error response patch buffer 82026
rollback queue pool update cache session metric handler channel debug access record 49502
handler buffer trace metric 76657
agent error status batch queue 3551
patch host metric patch value window port debug socket field batch query 21151
host pool module channel debug record 7603
value update debug batch request query queue pool response metric 39424
buffer timeout update role agent response level timeout 7486
stream status module pool value rollback 83830
metric module schema update user rollback handler update thread session 10688
handler request value patch record query session module host 68434
record trace user report user module 3818
warning audit service handler audit response handler agent user batch query schema 50838
host socket service warning index level window handler status gauge stream debug debug trace 65363
agent query retry thread timeout 75901
stream error rollback report field metric table update agent pool table role thread service 34027
update token stream token level update 19056
cache debug config rollback window client interval query port error retry server index 42444
rollback client level commit record queue server status 91406
warning schema config error warning 26329
rollback port report value commit warning thread response schema error pool host counter 51874
queue cache value index status timeout warning gauge agent 87932
pool value config report queue timeout warning retry thread commit session pool timeout module 95166
handler request client session rollback rollback window 40724
trace window report queue request user client config 47629
queue pool counter index request queue socket 20816
token access audit value server 17405
gauge retry index window field thread session audi