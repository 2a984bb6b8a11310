# file 2368 of QVXAgent
try query client channel trace metric channel gauge index retry handler channel trace table 99246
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
host client queue commit window token update error service 81501
service pool token pool response queue record module module 72532
agent user commit trace role 33226
field field status rollback request table status stream retry audit queue report 8750
module agent status gauge request client report table table retry 92589
channel patch role buffer value channel queue commit update batch client cache report server 36948
rollback error retry value update status role window record patch role 22518
interval patch server rollback query pool index update module handler level counter record 75736
cache buffer stream field level buffer module cache status commit socket service 33003
host commit warning error config channel warning schema record field report rollback 87043
rollback channel rollback gauge error record 17890
handler table window level level metric index status access 97652
update status server access retry role cache table response role cache debug 57502
timeout field commit patch config debug update counter pool po