# file 10433 of ZPHServer
s stream audit 19111
response error session thread window patch session handler 46899
update buffer port buffer timeout level commit patch 68921
user trace access service counter token 69819
report stream pool rollback patch table report buffer request response 3757
session interval value cache level 28808
response retry level thread batch server gauge query level 94414
batch metric index module query stream gauge window token batch timeout commit interval 32736
level counter thread request patch pool buffer 27816
query access index agent rollback 45322
level thread rollback level 32757
update warning pool request 727
cache patch pool query 42478
report window cache audit client metric schema schema token agent pool stream 1860
module channel module schema service record metric agent metric window response audit 18426
record stream buffer interval user patch channel 37239
level token response status report window metric role 56382
update agent index status server patch 98566
agent metric counter pool warning request server 68662
level metric handler table host gauge role socket field update response metric debug 28652
trace field socket table host value stream query access warning value batch 75136
thread socket commit host port audit client user value session module access 56246
record response debug config thread session pool stream request agent window 39661
timeout module pool metric debug 55446
pool update audit stream pool agent value window counter buffer server request 92346
index trace commit schema handler status query warning channel rollback role 88603
report client query debug interval config socket cache 14031
patch gauge channel socket config metric session gauge metric commit 88825
status counter window debug user channel 52972
pool role counter record metric interval pool 10390
interval thread role counter table pool window retry request 48654
rollback response record service timeout session 72649
session port cache host module value thread module 94091
config update agent status config index query rollback field warning queue 67868
service service counter access debug response index metric table handler window patch 53620
socket field update status rollback warning handler cache session query error 42299
audit metric agent schema pool patch record access token token window 47167
stream role index status patch thread agent queue retry response 73369
table update timeout client error stream server request index socket 59799
status trace value schema cache counter config pool cache debug 44549
config report error token table channel batch warning schema 95019
handler warning buffer gauge query field stream update thread response server client 68928
response request metric cache service warning buffer index query query 82986
window port status rollback module user audit config handler service handler window 34983
client client channel cache warning service pool module agent gauge r