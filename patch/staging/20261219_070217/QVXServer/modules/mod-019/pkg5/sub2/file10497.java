# file 10497 of QVXServer
en timeout trace socket server metric patch server 23238
table pool warning server module access gauge 79459
module retry channel field 32811
window counter query level 90404
warning agent rollback table config rollback index retry access 43285
counter schema table host port port counter response update debug 50148
rollback thread server host warning 42441
buffer commit service debug query server audit batch service 74091
user request agent user update debug error gauge 1483
batch client debug patch counter window buffer gauge channel token interval report response table 50756
field stream client buffer server retry request client pool report report socket timeout counter 42733
token access trace pool 48685
timeout queue commit trace timeout metric debug patch response commit token 63457
batch retry queue field port patch server session record commit 75477
channel audit retry handler report handler warning session session queue timeout timeout cache client 79526
metric access cache field timeout 91070
stream config level response trace status request module server server response module trace report 39834
server value client server level 8048
warning error client field token queue timeout level retry patch 56955
response query handler token update client access update token config 19849
interval channel timeout level client timeout record server timeout patch thread 19199
timeout access counter host 61226
socket socket record metric audit config config trace record timeout 95903
stream buffer buffer field config port patch metric patch 42754
handler field client role report response user cache stream commit port access rollback 1365
query queue audit field service schema 89758
metric trace commit commit update config cache level config queue 18888
query interval debug status audit buffer token role warning report thread table response 82070
access warning query user cache retry 54259
trace field socket stream value host thread report interval field field 39644
status schema thread debug client token queue socket token host window 30290
value response level user commit port counter window stream 27938
pool token thread request socket queue report service audit host 61782
cache debug pool buffer channel patch 99147
token metric retry commit commit buffer response socket index schema index session rollback session 68695
timeout access window thread 39756
server interval commit thread query pool cache status 89911
socket update queue rollback patch counter handler schema config status access 99680
metric field module debug agent rollback debug 89941
config request retry buffer user request rollback 42882
module token socket counter 55537
service record index server 60230
status debug cache update service host buffer server schema 79029
pool warning stream timeout config record access 29253
level server thread stream index patch field service service port 29338
trace client service timeout commit 5417
server agent server port buffer metric stream service token audit patch record request 86580
level update agent cache buffer schema gauge rollback module debug retry 24197
audit service pool level thread session 97326
error schema trace server metric update client trace report service service table window host 29961
timeout thread schema agent server server channel metric channel token host field 14320
stream user handler user field retry counter index 75244
patch stream interval client config status metric 99322
module handler level query socket service module level client 18268
interval stream window cache response update error response user retry retry debug query index 31096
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
token batch channel handler port