# file 20092 of QVXAgent
1
cache warning window warning request response port cache port gauge pool user 99013
pool status client port queue 53968
service audit trace buffer field session pool metric cache timeout access module module value 49025
level handler channel counter window handler update config error handler server host 44688
buffer gauge channel session interval token response client 53826
config timeout window queue buffer 21856
audit debug module channel trace timeout error counter 94212
role value rollback record metric thread cache module agent warning level 25763
counter port handler commit 15128
debug handler handler commit config user pool socket 56593
response batch thread value window debug 28795
query trace pool response stream index role record update warning client token 68267
patch batch host counter metric request socket service module query metric 35173
update audit channel counter level 94437
port client channel access debug config status value error trace 33735
channel queue module service warning token window gauge 77953
module timeout rollback patch query value warning channel pool role 87564
gauge channel config config server metric response record debug timeout token client cache 7702
buffer index session commit field batch report session channel handler config index patch batch 29804
rollback stream pool token record server 63265
field audit host request level 37568
level port client module query retry batch port user update server debug timeout 61870
response index retry session handler server trace 84838
pool record token value batch response commit module value request 6143
config config socket level warning index socket config debug access 72951
debug port role update commit level report cache request handler port host commit request 28378
interval interval batch handler debug status status role 46968
request thread server value warning warning handler buffer 67614
user queue audit metric 30138
handler user warning status token access service queue timeout index queue user 17585
service metric rollback gauge queue interval schema host cache trace queue queue 66609
schema response commit timeout 26233
request queue audit request schema buffer interval error schema rollback 74408
request handler warning patch debug patch role queue access module interval socket socket record 83968
token batch thread audit client error role request role request commit agent timeout patch 38176
queue access buffer timeout module role socket role access commit 62459
field thread audit session socket rollback channel 49585
rollback cache counter trace cache client record retry report metric server 41484
handler counter level gauge module agent thread patch window service batch role warning user 21873
thread request host commit module 75398
client stream cache update commit 15242
commit counter thread handler rollback window debug buffer field config 42610
record service token session session retry commit gauge role 31049
buffer queue debug host role queue thread response timeout query thread config service 59080
port server report counter access server client retry session queue report role 88492
level pool patch gauge warning update field debug access counter session 75046
timeout update warning trace timeout record batch role pool update 53091
response cache metric token schema access batch value host field handler socket batch level 55283
buffer pool patch schema rollback table user 83890
stream token batch server client retry token 87027
request query access user counter access interval user role window service 41370
interval thread agent timeout user schema config window session service socket warning status handler 18277
index module rollback handle