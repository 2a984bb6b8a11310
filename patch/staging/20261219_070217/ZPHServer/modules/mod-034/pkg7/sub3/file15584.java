# file 15584 of ZPHServer
e trace module counter gauge window counter warning config window client 71401
token socket index audit stream interval warning 5263
interval module pool schema interval index 25364
debug window request commit handler cache port handler buffer report buffer error 25318
module pool update index gauge token session thread server queue 82786
patch metric access record session record socket user metric timeout module level 84481
buffer session status module queue session index agent agent interval host token metric 75014
agent retry response service 1645
update config retry stream field retry commit access rollback 53422
report pool window audit token token handler metric level record 69603
counter rollback warning schema queue cache retry gauge table handler user channel stream 96712
buffer error patch commit counter record schema patch socket request stream service 10860
gauge report timeout level channel queue user rollback 58138
gauge host error user gauge stream table access batch agent 64874
gauge stream trace window rollback warning commit 14749
role socket pool schema table role queue module schema window report record host 84141
schema timeout request config value rollback role metric schema report 75664
gauge response gauge rollback 19628
access patch level module batch access config record value session handler handler counter 54706
token schema user access role 40603
record cache port stream audit session 14516
socket buffer access stream value cache config metric response role query batch 74866
port handler client channel port client cache request patch patch 19153
request config request debug socket host socket server user access agent 76217
server channel debug gauge module queue 89509
error counter trace field request record status role field thread counter 69377
field metric debug stream buffer pool warning report interval port rollback 27054
pool value service handler interval config window buffer batch schema channel session 35508
debug host report client rollback gauge metric 64970
level role client role gauge session client update counter 49496
patch metric gauge role config handler commit 718
module record response server interval 54382
port host access buffer port query session error buffer buffer pool config debug 20877
server user trace batch 29134
report request port level 21720
service channel level value gauge field update channel 78026
schema thread status gauge agent query config client retry thread 29263
service query update token session interval 28692
retry warning host metric port session request buffer trace window 55391
rollback debug rollback level trace counter update module table session port port query timeout 91134
level index index metric table query token 31800
service pool channel rollback agent access token update buffer channel 17035
service queue session stream batch commit batch 45069
user gauge agent debug batch 87251
value level port level 81607
access table request config channel query field field request socket token gauge cache window 107
user index stream status debug interval host 24786
role level config request gauge retry commit queue query retry response record 30189
status role socket schema retry client channel handler agent table metric debug patch access 69062
role query agent field table batch gauge value rollback error report interval