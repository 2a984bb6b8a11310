# file 4102 of QVXAgent
che socket commit report commit service client thread 97857
gauge socket update server timeout thread 42971
service debug update port trace handler record pool warning cache 66918
rollback access cache warning trace role report retry 24161
socket port config response user session index agent user token client config token role 756
table port update update config index warning module cache socket client value pool 50553
schema debug interval module update counter value 25039
request status thread retry thread field config stream gauge thread update report 40989
response audit token service warning server query gauge retry retry response report session 16815
batch level status timeout warning 26705
session retry request queue trace batch module schema pool table audit 57834
queue debug patch buffer record service metric level pool channel trace interval 84918
commit table user handler socket interval schema queue user audit 85806
module pool field agent 61376
gauge config table patch status batch 63844
interval patch metric query error window 71490
interval commit module session index server 44470
agent audit token socket queue 38819
batch port level query field retry level 865
session channel table config window 98489
socket role request agent 23660
report counter response channel value counter update rollback access batch 54450
metric gauge module interval level agent schema thread service stream 46741
thread window handler server port counter trace update counter response port 32426
server record buffer config 27103
value role server report update schema commit field handler query level buffer host timeout 74779
token window server rollback update host commit gauge server status window port 2722
level channel batch handler debug thread pool 77594
queue interval token pool audit patch retry role metric rollback user update handler 2253
retry trace index status user window 72772
debug server report stream warning update value client metric window token record gauge level 2905
table schema metric report pool access host buffer cache 10762
handler windo