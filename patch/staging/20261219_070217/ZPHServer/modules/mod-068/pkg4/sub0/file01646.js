# file 1646 of ZPHServer
auge window query 49224
gauge value port pool metric status 89934
value index patch counter socket user stream warning 23022
response metric value token window gauge index channel pool user server table token 51259
interval socket server schema value cache audit value commit 98861
audit config response trace index host query commit status schema module level request interval 21799
module retry counter rollback audit stream 64609
service value config request rollback stream rollback socket commit field channel counter 41203
rollback debug commit record pool user host record field commit 3911
cache cache handler query 30881
request handler config handler 14243
value field token pool record counter 21386
host host record level port role audit status schema token update 12744
query role response agent timeout service retry client thread client module 57476
module interval table field role audit timeout 79163
agent warning batch host warning host trace channel host 68299
service role commit stream session query level response audit gauge rollback 67164
audit update module batch host token retry gauge retry audit user batch window value 17876
report query client config trace response 46554
token response rollback stream server buffer level counter retry gauge 62632
token session thread level audit batch host buffer query counter trace thread response stream 65568
port stream access interval retry index user query buffer 59631
status role interval server rollback 23515
error counter client interval level query client host server queue patch 56797
commit value counter record socket report trace handler 45872
counter query host batch 2858
window timeout debug record server window value timeout report 96847
host token gauge interval role value table table session 64363
role pool index value gauge client commit update schema retry token level error stream 19921
debug batch stream record 82422
status client trace cache 80610
user trace patch user 20129
channel error channel audit 18991
stream buffer socket queue service socket client retry port 20063
client role stream retry index gauge role user queue agent 67162
value status retry user buffer server debug session handler counter port socket 68069
table report server schema client server port 93215
session module commit rollback retry user agent port handler error update 68472
service trace buffer metric port port level 28617
agent interval debug handler token handler token field window table pool 93656
window value user retry rollback channel 71443
user upda