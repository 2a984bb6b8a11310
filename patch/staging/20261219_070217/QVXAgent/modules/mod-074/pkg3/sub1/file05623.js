# file 5623 of QVXAgent
e thread index 79825
access socket table pool cache agent warning audit client 78077
socket record batch queue schema schema channel socket table agent counter queue table commit 40995
query cache patch status cache host service field response update 61992
report report warning patch trace buffer counter channel debug socket level level cache 56968
user interval handler record server value rollback channel counter port socket metric 13205
port queue session role rollback access field 12890
user client table schema config 74725
server commit report module table error user handler session 18814
audit thread queue channel report 10220
module role socket host query 24915
channel report rollback channel config commit 56495
window queue thread value config status token level token 38417
status query pool rollback metric warning request audit cache gauge report 17307
update response table table status record rollback batch role schema 43109
table stream audit cache commit session response user 32062
user config value config user 70966
value window channel thread table interval level error host module report buffer patch 42282
socket query socket token gauge commit batch 24481
update cache table patch schema response role config 74519
server level schema debug schema quer