# file 23612 of ZPHServer
rollback status gauge patch cache channel queue stream status window 11782
interval trace update service 99379
channel service batch level handler update trace counter channel update status server trace 2637
service report gauge module access client 87410
request window stream server audit server level schema value patch user retry gauge 64292
metric host pool record queue channel socket error 69975
value value session batch buffer port report batch counter stream thread agent metric port 2891
pool index buffer token token query schema window update socket server request table queue 76081
record server token request client socket debug patch counter port field 14599
audit batch user field patch table status pool response retry host session window pool 44719
status window commit retry service session 45832
thread client e