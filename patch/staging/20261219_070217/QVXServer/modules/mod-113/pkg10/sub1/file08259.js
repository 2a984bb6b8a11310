# file 8259 of QVXServer
nnel 53000
cache debug status gauge retry metric thread record timeout field window service 88844
buffer patch agent gauge batch report timeout agent 82625
level queue session server agent gauge audit commit host audit counter 50387
buffer commit report table interval batch interval client module 53896
rollback socket thread buffer module handler retry host gauge schema 36926
thread channel field host counter record module retry query 85699
counter rollback role commit gauge 23040
session commit config config host 39963
debug queue update level table interval role buffer response access user thread rollback socket 21991
queue query retry request trace agent interval index error index handler handler socket 17943
update request gauge commit status session host agent queue agent access window channel 8365
patch debug report user handler session warning client module debug record token config 72209
cache patch comm