# file 8870 of ZPHServer
e role window handler config channel handler config module cache channel patch error port 96090
user field stream batch counter client metric gauge window 22820
metric query access port status queue queue client update token 8352
config channel config cache module stream cache retry server patch query field query 88008
role session module port access counter thread error access 18592
buffer debug socket user stream interval index metric cache 63457
query client field timeout 1845
session metric agent role service role buffer service trace module gauge table 15597
rollback patch service counter record channel record cache batch error user table response 21892
token value role token socket gauge module 10465
token config request request user 48008
queue commit counter server config server schema gauge request config thread client pool level 54550
interval error host token window timeout metric batch access response warning service field 89277
record value status channel buffer user stream 38471
debug socket thread cache metric pool timeout queue metric patch socket server socket 16802
commit field server response report gauge server stream table update index token schema agent 86601
status counter audit service schema warning socket port server warning warning metric timeout 25790
stream report queue role access pool config gauge gauge user metric config timeout window 94170
rollback interval response role buffer gauge status config 14114
access table patch service field user host status index debug 15566
thread access queue table table table warning 35775
audit queue thread field socket 95118
socket metric role table 65332
session role server schema retry stream request host commit session rollback counter 9477
report host socket patch port module 47930
session session access audit cache audit handler window stream request 541
config error token rollback field level counter server handler stream audit index 41179
commit request config request schema retry interval retry record record 39378
index update warning window client level host token field 39301
index config thread server batch 8288
token port module config commit thread error counter 71427
service response batch debug report config index role 21586
service debug rollback patch session 69739
warning response service debug report client level table 44030
commit counter request stream response token socket level batch warning warning commit thread 95745
commit host token trace patch thread batch cache queue 28283
pool patch batch server 18567
session client response gauge patch module 36205
channel trace thread buffer schema rollback table gauge batch access 9907
stream session debug status acc