# file 1519 of QVXAgent
c 76960
audit port interval commit trace channel batch client thread rollback server 40322
error commit server debug schema patch record 66242
retry metric channel window query query 18203
config thread schema update socket thread record trace server update socket access audit 95759
queue host socket token cache retry rollback query 71267
table stream role gauge socket pool stream handler response batch patch metric level schema 29641
metric level request handler config retry gauge 83231
value record role report field agent port error buffer cache 28735
gauge audit config retry trace pool 14334
port stream metric cache channel access trace 41320
socket handler error update 31081
module timeout queue record server gauge module 89549
socket channel handler retry 3970
queue field value port module index user counter token debug buffer 76550
host metric query access interval debug rollback commit 37737
status server update retry user level window gauge socket host retry commit channel access 23166
cache server patch window retry gauge status port table value access counter 48863
queue response channel buffer host session m