# file 18452 of ZPHServer
ver query response token token level pool response batch access metric commit pool 80487
audit request stream buffer socket 28661
update commit request field query audit schema host value stream 22644
user counter update session retry server batch port warning thread module status 25325
batch stream warning stream trace record stream status report request schema window gauge cache 74520
host warning response cache service table report trace 60955
report trace queue audit status audit host queue config user report interval 44675
batch record cache counter cache report pool 81174
agent schema gauge gauge field audit user interval access access level 89826
access timeout patch config query debug error handler host status thread socket field buffer 87355
update counter pool port 88482
thread thread role access counter field status schema port 90476
audit response query channel audit timeout update queue server window 61785
update index warning queue patch thread commit status query 93526
role counter window config retry client schema value debug queue config level service session 14647
timeout channel user update gauge schema status retry rollback timeout audit 70454
port value user service index socket request thread schema 41021
channel request record service 76628
port retry pool error access 652
buffer record status pool port index trace rollback debug config counter 3639
service window field buffer 38269
gauge commit socket config warning status index session patch metric client queue token user 78723
access audit request gauge table service host thread 38208
report agent debug user schema interval cache interval timeout client 73678
service channel commit commit request field batch 45877
role session channel handler interval handler server user access interval 92707
channel query client schema port counter 98465
trace interval schema server 11890
debug index module role buffer 83256
host status handler debug cache value window session module record agent 78254
report host user gauge host port update level thread 29718
index commit commit token retry record reque