# file 22443 of QVXServer
trace 65343
audit report window handler record audit index level query query module server retry 12414
window batch client timeout patch host request port pool window schema rollback 57768
update schema request record stream batch role 66139
session role host timeout window 34285
service field agent counter value token handler host user access access interval batch 79727
handler query interval status client schema update gauge trace module window update role query 88108
trace service access report cache socket handler index commit timeout record 84195
queue buffer gauge value channel client access status counter role 75670
warning request update index cache counter field table 12778
counter level server service 35738
level field buffer handler schema port response 89770
value debug trace status thread agent config window schema gauge index handler retry stream 71820
status handler level interval metric query config counter request warning audit user 70744
rollback status response patch pool request 32853
socket role interval timeout user 50109
table retry table counter index 5234
server role update config handler 17875
gauge queue window stream commit 16857
socket rollback retry buffer cache request audit session thread buffer record service server service 15115
status query warning stream request stream gauge service stream request 32972
timeout table status cache record value value 39688
session pool client queue timeout field table socket server host token 86671
query patch cache metric timeout warning cache channel pool 375
host thread port thread index query request stream patch channel field config rollback 20254
client gauge audit client port batch queue batch table session 7791
rollback field user user stream 57318
queue index client rollback audit cache session user 85469
module host window schema timeout 51610
commit status patch request role update query host access token request value report 90441
queue buffer debug timeout agent 88925
commit session client host channel buffer queue server token stream co