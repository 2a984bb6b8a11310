# file 1775 of ZPHServer
cache thread 40465
level error report counter stream batch stream 8895
user debug counter retry config batch report pool commit 41345
query report thread response service index thread commit 76682
commit response table schema handler port report agent index batch 33065
trace stream level trace role handler cache timeout 65195
update audit batch stream session rollback record update buffer 70444
retry queue level gauge queue error query value metric timeout queue debug schema 2572
rollback window stream buffer service host socket request window cache 3554
role request socket server window metric patch query role config 52586
commit commit cache interval counter host update request counter debug session retry agent cache 55175
timeout token agent request audit config server access thread 17514
request table queue gauge queue cache trace role audit 40574
value table rollback role 5985
module rollback socket batch socket session cache metric audit token debug 99642
retry channel trace module handler response channel report cache 97857
batch query interval update queue 6581
retry request level response handler commit 