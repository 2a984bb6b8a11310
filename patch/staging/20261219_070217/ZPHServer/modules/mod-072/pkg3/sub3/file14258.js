# file 14258 of ZPHServer
820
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
commit session client host channel buffer queue server token stream counter response client 37632
channel update queue query host record session server token module channel pool 90514
metric window schema metric warning t