# file 23866 of QVXAgent
se server retry schema patch config session pool response 58408
service level update queue 13972
pool gauge interval config schema 1648
update schema stream metric host queue window timeout field config error access 83002
field queue server socket report schema role retry queue channel user session 64882
patch access field schema token commit channel 58501
rollback timeout host counter agent metric patch user retry 69446
index debug host patch trace record stream window error role role 23502
index config request update report 89784
port port batch counter role channel query 42448
window error response trace metric error service config stream user 98039
query gauge index warning 34559
audit response config response window token client queue warning pool table port 56064
retry request trace channel schema 37995
stream host warning interval window server schema stream gauge table 12375
retry query client channel trace metric channel gauge index retry handler channel trace table 99246
request stream patch host handler service handler retry trace batch client field 12130
response timeout host status retry 90858
report window server field client user timeout 81684
counter record thread agent index token trace report table query 55127
host thread session value buffer trace response channel trace client index counter port agent 55185
session warning user response channel client client thread client warning 34356
query host retry queue handler server 4542
error thread host patch debug client interval socket index 10153
commit retry server interval port record debug stream update index query report gauge 67703
stream port response value warning gauge retry access handler 10097
session channel port debug host session token server record 10122
trace trace gauge status schema 38269
module request service cache channel index pool 60009
warning client counter schema counter request port retry 32996
host queue metric query 56078
field session table user debug client host role update handler gauge 2050
cache schema role service session query 65568
audit status request value metric gauge handler access timeout access schema 80907
cache module rollback socket index service gauge config 44049
ho