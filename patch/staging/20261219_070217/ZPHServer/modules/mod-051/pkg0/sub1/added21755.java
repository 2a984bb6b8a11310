# file 21755 of ZPHServer
ler 93684
host port index table update config channel response audit service counter status 27372
role module channel thread window audit level trace retry audit config 81720
module server token timeout field pool thread timeout patch value commit metric 93455
service level buffer agent table 94800
index record rollback socket service error stream table retry 12907
audit queue patch rollback 36104
metric level batch channel update thread retry interval channel config stream session value 39436
window agent retry trace 57486
access session value token 70360
audit socket patch request port value retry interval stream 69702
port token pool commit value 78084
query server config module value agent gauge client