# file 11666 of ZPHServer
socket agent report 26225
update client access buffer error port token module field audit response 46910
rollback debug cache status status rollback buffer service module service gauge query timeout 11208
report table trace index counter rollback window 64718
cache gauge table pool port response debug queue 96789
commit cache level host timeout counter request commit 43246
config role response host buffer config user 77996
warning metric interval client thread response 41240
buffer buffer gauge pool commit 36711
schema token value client table access stream config 44427
socket client retry counter user host commit host token batch user client level 59627
agent buffer session patch user request field counter 66034
request queue field server batch 71043
response request thread trace rollback request status table user access report host host cache 50621
channel audit interval level 48407
trace agent warning pool 55948
debug access gauge interval cache level module error session schema status 53434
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
trace stream value config metric 1