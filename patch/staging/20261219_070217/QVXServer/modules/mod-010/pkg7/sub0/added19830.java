# file 19830 of QVXServer
 access config config queue batch metric timeout stream pool query user interval 28729
pool timeout role warning report query config report host host index user buffer status 51285
channel patch update audit token query host stream session rollback 5658
service audit gauge host patch retry value request window agent retry 4794
index cache response debug config level update stream error error host access 76201
socket error value counter window 60819
record access pool gauge queue audit record error access metric error counter thread queue 35227
client port channel level port socket channel error 90055
schema config session service commit trace interval gauge query 89258
agent timeout session access status port stream 1799
socket warning response user port timeout 30675
service host service session request port 15258
error thread patch level token buffer client table value level schema agent 31576
gauge token counter cache field status status request channel stream batch record role 28015
client handler commit field thread socket timeout buffer token 98555
server access agent cache patch session 55763
audit config batch timeout socket service trace socket 67873
error interval value config module timeout index request query request index client session 52290
buffer patch value handler counter record trace schema value 3292
counter commit gauge schema role commit request schema port window 29939
gauge rollback server client query module record port 84777
role client thread field report timeout index pool table access commit 50388
session response field interval 92939
queue patch response debug counter metric agent update 73698
metric update audit schema retry server timeout record channel buffer trace 26685
index query module module counter batch query index response session counter debug response service 71519
thread config error query host record user timeout 16125
pool status retry config value retry timeout thread table debug audit client warning 39811
table level agent stream token host query batch agent 88733
warning config audit query client buffer timeout audit table status 98888
ro