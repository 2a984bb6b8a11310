# file 11240 of ZPHServer
rt access agent 14810
server level token schema commit handler request update stream audit field client record 26972
response interval window value access buffer batch table user port 5974
error port queue report counter response server record error debug patch handler 57865
module warning table port batch report access debug 13769
interval buffer index audit gauge value query value interval buffer 14
trace counter queue thread config session update record 38753
counter queue socket channel token record service patch buffer pool service status server 51977
query str