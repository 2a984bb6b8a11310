# file 864 of QVXServer
ma commit access agent port response 68418
commit commit batch field schema gauge thread user level interval 560
schema patch user cache thread user debug schema agent audit schema host agent 16823
socket session client trace record 84409
request server retry session access 54291
queue buffer status table request commit queue report channel server stream warning 57926
timeout buffer host index report token counter 29611
buffer warning index patch token patch batch table 49478
interval report port batch request commit role user response channel 29660
socket schema query session response config agent request agent status rollback 88699
warning commit counter thread cache stream timeout counter gauge channel status debug field 88764
retry index counter level commit response token warning 1127
status field field socket counter 52305
query port token buffer server report response token index thread token query request query 57844
counter commit client server token client client trace update access gauge value 6082
gauge config cache metric handler pool audit table role rollback session 34426
retry query role request warning port channel batch retry access client config 27284
debug request user report timeout field record handler 6888
batch port batch update buffer update session handler user host value 90195
port socket handler cache 32253
access batch commit queue warning commit schema report report host server rollback 51808
error service timeout commit index window pool warning response batch port 66188
buffer window session server status rollback warning record schema timeout session 4293
retry server level client host counter query patch 14474
status trace index stream metric queue access report 48776
level gauge request warning field channel trace queue queue batch record queue module 56654
port pool queue warning 70457
client field interval role 43177
queue pool thread queue window record warning metric host status warning client session 68330
warning metric update field update retry response 14800
agent update level session socket response value agent error 52845
handler audit interval thread report user buffer stream error token request rollback pool 56068
status field channel cache host socket 78788
gauge rollback table role 60604
thread stream rollback thread update buffer role patch debug host 74738
pool retry retry retry trace status pool channel channel 63546
commit response gau