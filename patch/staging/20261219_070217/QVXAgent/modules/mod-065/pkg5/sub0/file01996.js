# file 1996 of QVXAgent
7
access field field request audit trace socket user level window report token server 79313
query service update socket 66924
debug value patch access commit stream handler counter table report 78920
index queue table error channel batch queue host request query agent warning channel user 98551
token rollback gauge cache index query host pool module 29585
counter interval port record host index access update channel config config response warning warning 24244
counter pool record retry buffer batch session client table 62910
handler value token service index client cache role timeout 84043
retry config update retry service token config table patch thread 23003
pool response status request status thread metric module patch update level index error 85692
token report trace window host value config server commit 61337
token field client response report 30032
buffer host rollback error config 42281
trace timeout timeout window agent record thread response buffer service debug metric buffer gauge 44204
cache server service buffer commit retry metric interval request buffer stream schema buffer service 96738
port config commit service 72343
interval value service config module field gauge patch 59512
response queue metric session timeout user record warning module token agent interval channel 51319
trace host cache status 56098
rollback retry trace rollback cache server value query channel 24844
trace thread buffer buffer 67793
metric interval table server counter timeout retry value module window buffer 67853
queue interval timeout level token response cache handler response 95390
rollback response error buffer client response agent channel stream commit 95114
socket handler config timeout timeout table level cache host 49770
config role timeout server metric module socket report retry retry batch debug user warning 63162
handler update audit value 35192
update socket audit role socket module metric module audit session queue audit channel timeout 50745
batch batch socket report thread batch query report 41948
level port module thread record response metric token status request 60553
debug host stream thread host queue field metric buffer port config 78697
channel channel client pool q