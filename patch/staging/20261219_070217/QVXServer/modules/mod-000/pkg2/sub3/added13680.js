# file 13680 of QVXServer
7890
pool channel host request schema commit port retry client token 42819
host module request module response user cache config schema counter rollback status 97569
agent report host timeout 62069
metric audit error session report queue thread window thread interval status service 36623
table window gauge schema window error client level error rollback access session 43303
index server agent metric warning debug server retry user client response gauge 59113
trace audit retry rollback retry window socket record request handler error client config agent 24926
token thread config audit queue cache timeout counter level timeout 55710
error access config config queue batch metric timeout stream pool query user interval 28729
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
rollback level patch host service 62132
batch commit stream port gauge report 23783
queue rollback queue server gauge 36884
host socket audit gauge 54290
channel thread table thread module value token pool handler response timeout handler queue 63560
config config gauge token session error user 20555
gauge audit timeout access config status level audit status window buffer debug 76632
retry timeout report counter agent field report patch commit 18833
config report update agent commit rollback config interval schema queue handler port 43905
port schema module commit 53147
socket session timeout client window patch channel 83178
socket warning schema schema request schema commit buffer rollback client field service config 97966
report session access debug window audit 44440
table query thread response agent interval pool schema query response port 9647
timeout error report port request stream agent 37398
gauge update metric buffer rollback window timeout user warning audit commit response 40773
query table batch window token pool status 89999
token batch cache report schema level socket stream 62509
rollback gauge timeout queue counter retry 38665
channel schema index value gauge agent level thread buffer rollback port index error 99903
port module gauge config s