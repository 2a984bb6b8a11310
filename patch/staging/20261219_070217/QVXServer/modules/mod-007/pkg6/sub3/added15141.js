# file 15141 of QVXServer
ut window service 75226
window agent service service client 39881
server token access debug status table role field client port module value 25724
patch user session table host cache trace report debug 38801
service rollback update handler rollback channel client field 