# file 16232 of ZPHServer
t debug request host 47367
level user rollback query cache access service gauge queue timeout client client audit level 6960
schema counter server token error value request host trace 82541
patch response warning channel debug timeout agent trace access 73869
client gauge rollback response field channel report value gauge commit buffer handler audit 35522
module role metric module warning host user table patch rollback role queue 49788
thread error response thread service warning buffer timeout handler 17630
user request trace query window cache patch patch schema window timeout access 62331
query server agent retry gauge cache config agent counter 28073
table trace channel queue retry gauge batch user 71525
socket status patch client counter request session channel response client status token 50297
request config service trace interval buffer gauge audit cache warning 78450
agent server socket field buffer rollback token status debug debug 7562
schema port session trace handler trace error patch rollback user request table agent 14902
patch timeout agent server 47769
counter socket socket commit metric 30175
rollback table index record window 16503
debug schema commit access handler buffer status audit config port status 95429
table audit warning gauge warning session commit 66255
record status agent commit role 6449
value interval queue commit value token warning counter host schema channel report table 47758
response commit table host session buffer timeout interval field retry 34705
counter config rollback stream record 91272
queue interval user access 50344
access channel audit socket commit 49010
counter handler thread interval timeout value commit level gauge 32361
rollback host index queue agent token timeout config role metric 51063
host report counter batch cache client stream thread 83333
response stream patch patch channel request record query query 71920
handler record module response thread schema record buffer index field gauge counter query 52183
thread module counter counter 64758
metric metric rollback level retry server client access server user thread queue 50243
schema token thread level table report stream debug update level debug counter commit module 67269
record request cache module trace query cache retry 83514
record module schema user port module 10838
trace warning metric cache field buffer rollback batch window socket socket rollback 36034
warning rollback timeout module index client stream audit window hand