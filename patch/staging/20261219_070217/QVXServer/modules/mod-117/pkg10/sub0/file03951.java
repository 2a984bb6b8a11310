# file 3951 of QVXServer
ecord commit response status channel retry module 14232
debug gauge channel table service token timeout session counter query warning report token 68822
token service socket table gauge commit queue schema 76059
counter debug client cache stream cache report trace rollback 12661
metric commit host audit record server update access report 88942
socket agent socket schema client audit 99224
timeout level window service user channel server 58738
level server value config queue 52436
query session audit rollback cache user field port table trace session role gauge 17824
commit response config window 3077
update buffer config schema index table session agent cache access token field 23512
value window server schema token host server queue socket port 82643
request counter port buffer retry role config 67884
query agent debug queue 48578
status commit pool socket handler warning interval server 62241
access metric session response batch retry 2892
queue index table stream trace level window role agent request trace patch 59507
field cache access index timeout field warning service host cache token table request 3365
socket response table queue module response gauge 24972
patch buffer field error warning response request counter 3164
user trace warning timeout 41816
table host field socket pool audit token service agent trace schema stream 27856
session status user socket audit trace counter 16984
metric config server value 45994
retry index counter role 58640
port interval request stream access counter warning access client timeout report config access 91871
level warning commit metric timeout debug 21953
socket host query interval port table interval 46420
field cache commit request value schema session record status index field update cache 47626
channel service update value gauge rollback 46967
table thread service table config window agent error commit 98478
metric module patch debug trace metric index debug 19553
server query token server error role 87094
host user config client record 79980
schema commit commit role 61864
interval level status service table gauge rollback agent warning 70381
session token module index counter interval queue status module patch socket index report 50938
agent warning report batch socket warning config gauge stream host session 73760
report queue trace update trace config timeout record server rollback client 71
trace agent window socket metric field stream metric audit 90590
schema update warning warning buffer value metric 13348
interval port counter pool audit buffer counter 71206
table port update stream audit client 27811
token trace config record port level counter 73497
service buffer counter config agent service 19880
report handler gauge rollback value stream record status query 22465
session request response rollback schema update field table access metric timeout timeout 77829
report pool commit token trace pool 34858
level service service schema patch buffer gauge response agent agent 76315
handler timeout stream token schema level server trace gauge record 4051
response index role response 9099
audit retry table audit us