# file 10650 of QVXServer
response user retry retry debug query index 31096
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
table query retry socket debug queue pool status clien