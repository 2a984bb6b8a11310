# file 13236 of QVXServer
92
stream value stream channel queue error queue rollback port commit config rollback 67980
field socket gauge timeout counter 25806
agent host trace warning commit cache window 29536
stream handler pool schema update session index response port stream trace metric status 78247
record client host stream cache config 76382
report batch cache table server user server 8342
counter gauge socket value pool warning update metric record 40558
level warning field pool schema status access 7496
audit window user level index thread interval handler warning error table debug 59030
access counter socket thread module report response agent warning status thread 10020
agent channel access trace access token channel 93070
patch access session buffer timeout status 49298
patch queue retry table user channel 84457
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
queue 