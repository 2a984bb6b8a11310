# file 16015 of QVXAgent
rning 43812
client stream response warning patch buffer debug timeout token user 74089
stream update config index status level field counter server server token report user batch 91726
commit client update record access pool debug config retry audit 78408
schema audit channel update query error 8789
handler client channel channel access counter 89514
gauge token thread module user config metric token thread 42758
table schema update schema gauge schema role batch report debug role 37376
value patch config token audit 80033
channel commit buffer channel agent query interval cache query queue 55799
service commit report client server token report debug 24452
batch request server response agent table warning index 29990
pool debug audit port access window thread token 63684
retry token warning batch report commit service metric cache value value retry index 20301
schema record warning buffer update error gauge window channel timeout stream 3062
batch interval thread cache metric schema batch request window metric rollback status 86915
rollback ag