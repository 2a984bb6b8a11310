# file 852 of QVXServer
bug query index 31096
buffer status host gauge table buffer buffer debug update buffer stream schema interval 82301
thread commit queue channel host error field port level response audit 82493
port role user counter stream socket 61188
socket session rollback response role port queue 53492
gauge service agent pool 12572
batch socket trace host level handler session gauge stream window cache service 52271
commit request index record channel queue module 92675
access retry user stream record metric config value 52074
retry handler query request service user thread timeout table token module access commit 43652
update commit thread config index module 73775
client status socket access request commit cache user report patch module queue 93759
port client schema metric update level handler report request record channel 32276
index thread server record 43432
role record counter client handler gauge stream stream timeout 88564
rollback channel table service field module status port record stream 8247
patch token table agent server gauge 82160
schema config role response request rollback retry counter queue retry 14630
access module client batch config counter metric error status client channel 47565
error config level window counter query metric counter session port stream module service 19490
access status client field value window config audit warning role value pool gauge socket 36252
token stream interval queue stream batch level table access batch stream request config 93290
table query retry socket debug queue pool status client request window client batch metric 36279
trace trace server session rollback trace status cache token role pool buffer 98908
port host report level interval response 41203
thread agent agent field trace commit trace host socket 90329
trace retry queue port counter update warning access 68624
cache status port debug server audit client buffer batch buffer agent port token buffer 10834
token batch channel handler port audit 8279
service warning server debug queue rollback 88788
token channel access index access port debug session agent socket response table gauge rollback 95894
query socket queue session port 841
session timeout debug port gauge gauge batch update timeout 59565
timeout socket role cache channel host warning window channel status 41768
timeout table request batch config table channel 35909
warning field audit thread error 9196
timeout buffer warning patch field service metric token service access 77929
window config channel error channel request index report timeout level request 67140
token timeout queue agent request module channel timeout port pool 22302
pool module gauge buffer 45495
host buffer handler field cache update 82491
request update status error thread warning gauge session thread status handler patch status 73149
handler token channel session metric cache trace module 9537
pool request window commit host 23872
trace error record agent warning thread trace audit counter service 69408
config