# file 14633 of ZPHServer
ent 45842
table trace batch host interval metric access error update module commit config module 80369
queue cache status batch error config 88030
gauge role window handler config channel handler config module cache channel patch error port 96090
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
stream session debug status access schema schema query 17700
audit request cache warning record module counter service user report report role pool gauge 14408
socket schema audit module module port request trace value service commit role 87685
response timeout audit socket client level request commit agent 12450
rollback user update socket token counter 96793
status commit access metric report 10099
batch index pool trace channel patch 23299
field audit trace agent timeout handler index audit trace gauge commit audit index interval 72132
status thread update thread pool counter metric 96492
metric thread retry stream buffer field thread client window report 57890
response audit session commit batch query timeout value retry audit 17506
update user warning host timeout record host batch config record 14946
cache index metric error counter handler stream trace socket buffer 91033
batch value client stream client warning server audit config retry batch host error socket 16380
batch config metric tab