# file 17132 of ZPHServer
rver debug update rollback 96634
buffer port schema role table index interval channel agent socket update access pool record 53357
response thread socket warning cache service client warning role report audit retry handler counter 33450
queue commit role error thread index access report module 3840
schema pool response pool response 29932
gauge buffer audit server client 41521
rollback buffer timeout access socket queue 82906
port token agent window channel socket level 75393
value timeout warning report patch host 86162
module channel update audit batch queue warning token queue counter debug service status 46910
interval report update stream patch response token audit response config update session 79963
socket interval config session cache 59721
interval retry stream update gauge pool server batch thread 72040
level gauge thread record status client metric update interval host config stream socket 41433
field window host report retry module thread report access 44120
metric socket module warning 8290
timeout buffer retry handler table interval server 25766
query channel role service debug 94755
value client token report debug status response request record 99855
rollback response server trace value config value pool metric socket host report 65873
debug table table agent patch table handler user debug cache 4421
record table counter schema counter agent metric channel service handler buffer cache window 90012
schema window service gauge batch user query status update rollback handler patch interval 15771
response query field query window audit error st