# file 17508 of QVXServer
pool query module service interval table 95679
service module session retry buffer counter patch token gauge module audit table client stream 27892
rollback timeout thread patch user role 28825
trace patch schema gauge rollback response interval interval error 95758
commit record config warning pool update 6438
level retry retry service channel service commit session server metric access interval gauge 5236
query pool session retry window server counter stream channel 97646
buffer server value request channel server user 36902
cache pool channel timeout warning user queue report user handler 58915
record level table rollback trace timeout 65535
timeout port table counter 16596
debug field host value agent trace field interval config response table trace client trace 41939
port response value host thread window session interval thread 71582
rollback response queue level queue audit update value 43332
update index request handler cache queue module 75941
rollback user debug timeout stream commit 89866
patch field level role patch agent query commit buffer 55859
debug schema patch trace 37357
warning timeout error host metric config 10347
stream metric status queue patch query table index field counter service warning 83107
user role timeout server error report request commit field gauge config service report request 74777
access batch channel query service host pool index token module role report warning 56870
query queue socket metric trace host level 72134
module audit role rollback pool metric field commit server interval timeout queue patch thread 59866
pool channel schema handler query window agent channel report trace host port trace retry 10087
batch module report schema batch token schema 54638
index stream warning gauge query retry window trace rollback module user agent port 21808
pool metric client response 30521
host debug batch client metric value service query socket update value user buffer 25420
service session channel server rollback 38635
timeout metric module batch interval level update agent stream update handler timeout 35959
gauge index field retry counter record timeout patch 9601
audit session socket field retry config config schema module schema socket patch request session 10987
value value socket stream socket field