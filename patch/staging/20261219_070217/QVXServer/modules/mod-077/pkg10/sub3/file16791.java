# file 16791 of QVXServer
response value error timeout access socket agent warning 5410
error handler session report handler schema report batch value thread service handler 65720
port role response audit trace field debug commit audit role rollback record cache 5171
timeout config access queue client queue index level debug update channel 38119
table metric token rollback field window thread field cache rollback timeout 51126
rollback audit gauge update user 17700
rollback port trace report request value access service user batch rollback counter value service 63220
server window thread cache table rollback cache 34408
queue handler access audit queue audit query commit metric 67869
response agent debug client role thread gauge stream module