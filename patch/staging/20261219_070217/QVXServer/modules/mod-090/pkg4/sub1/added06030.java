# file 6030 of QVXServer
ack request token token value 66577
retry cache user user gauge timeout client queue index access client counter 22645
error timeout user table user 43366
handler buffer agent client response host 78858
batch commit query server socket 39537
thread index access user schema record thread agent schema module 11943
batch agent record user socket patch error report thread update level interval 89487
rollback gauge commit counter 75894
trace timeout level table counter interval commit handler stream socket query update 88588
socket status schema report port audit retry status request config config port 92548
host buffer update patch stream pool debug socket batch level session schema thread 69397
table report field patch counter timeout query patch gauge token thread role 77822
value config field report trace queue cache host debug record field 49725
trace query access handler retry record level config schema service token update audit window 10797
audit level user warning service role buffer client module user 31576
cache interval port commit batch thread response role config request 93574
server schema client audit field host status queue socket metric error value thread index 79825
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
server level schema debug schema query module gauge counter module cache host 45936
gauge thread report error commit host schema 73512
patch index commit 