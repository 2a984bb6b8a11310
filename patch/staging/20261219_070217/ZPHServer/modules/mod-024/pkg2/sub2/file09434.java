# file 9434 of ZPHServer
se value warning gauge retry access handler 10097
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
timeout field commit patch config debug update counter pool port gauge port 13102
metric trace batch field 37013
channel commit client index patch table 29967
channel server queue thread agent access gauge patch stream config commit index metric warning 50658
agent window table field update batch query buffer error interval level 96871
host socket user buffer handler 30976
patch audit module user service status table queue trace session index channel 58571
report patch audit table query role counter 65891
user queue response service session 54648
error response timeout error interval trace batch 10974
token stream socket response config counter 70999
index host cache cache error buffer timeout schema timeout role patch config gauge 24613
debug schema stream buffer patch value thread gauge host request counter retry handler access 98886
record table port module schema 26893
schema batch warning module metric access host host port report table 3858
commit stream port session agent stream 90793
record update response warning host retry window access schema 89406
buffer level retry se