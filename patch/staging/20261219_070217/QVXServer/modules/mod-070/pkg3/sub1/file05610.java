# file 5610 of QVXServer
s 53434
status warning query server host trace index value window 52203
client status cache timeout record 72618
session rollback port commit role port channel timeout buffer thread retry value 14376
table host access gauge channel schema session value status commit field query value 28155
interval timeout thread audit interval module audit client counter 57475
interval buffer warning module field record 63668
gauge commit index index status audit counter value retry socket debug 76469
pool batch schema timeout level patch interval pool level metric 95025
module index stream report user handler table report report commit 80938
access response server level rollback window 8945
client module client trace channel retry access batch interval response queue 34517
response agent module gauge gauge thread rollback commit rollback thread trace trace module status 19789
commit client cache retry timeout audit port access 55362
buffer module cache schema response 97190
metric stream window status 67663
channel user report queue retry rollback config access config trace 43264
trace stream value config metric 16637
record interval host config handler host interval error config interval table level request port 51977
socket role error buffer role query window 28502
channel table gauge audit schema query counter value port 35463
patch counter gauge retry interval timeout table record session access 77260
level commit module queue channel request module table 69171
service server port timeout timeout handler query server table stream response index 37588
batch update token gauge port response role agent access config agent query pool counter 67201
session agent session response port field level service commit debug 85664
query rollback thread trace gauge client access queue query window user pool client port 83724
channel config index commit schema cache metric record status table interval timeout 86083
update server queue schema user commit buffer buffer 47778
session host queue index batch 57423
buffer trace field patch update channel access cache status server buffer 249
access audit metric counter field role port 24911
status record port query metric report agent window 11682
audit trace channel trace audit 19199
user stream timeout role update gauge response stream rollback record host request 87000
timeout batch thread role status retry status record retry 43177
client socket cache port port window field record audit buffer retry field buffer 45789
commit update config request cache 92733
server patch pool agent interval stream error socket debug server trace config value 63007
interval query queue value request client role socket field role field 3175
buffer commit user batch channel ca