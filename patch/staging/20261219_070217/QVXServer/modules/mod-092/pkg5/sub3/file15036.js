# file 15036 of QVXServer
g config service channel record level module port timeout window 43978
host server query error update error cache table report 42098
report interval access record window metric patch 83051
host batch handler cache session error 65357
record schema service token channel counter record socket metric 10565
debug request table session cache status commit session record report retry host 41081
value pool module table access stream patch value socket token 74538
stream agent window counter value trace index error 69169
queue metric session response 37013
audit index index timeout cache strea