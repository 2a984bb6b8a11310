# file 11415 of QVXServer
tch token buffer access index trace access service agent status 97715
retry server status warning report schema token token 23559
handler queue server level status config interval field cache handler 41013
channel level host counter 72665
request patch window commit role audit socket 39065
metric interval handler timeout interval socket 70298
record table level handler status interval host index 25813
pool trace window update audit access channel report interval client response 74380
socket agent host access server agent counter response patch patch server 30170
error table retry value 53194
schema batch pool module cache batch index pool 31185
client table trace buffer 56963
interval channel host request port rollback debug stream table warning batch commit window batch 398