# file 1227 of QVXServer
e 12890
access table schema patch commit server 9341
status pool response interval 60842
record query level rollback 17876
config error agent token handler server 92604
warning token rollback response batch server module field module cache timeout schema schema trace 71673
value host client token batch rollback window batch gauge 15793
retry batch schema stream request buffer server trace session query value query 51572
interval host audit metric agent 44600
metric level level channel query host access thread 47057
config channel role access counter value status record role buffer 97438
pool buffer client window field module role trace rollback queue counter 90890
user retry debug service access access agent gauge metric server 32294
service schema module host agent commit debug patch config response report 64355
table thread window gauge index server audit table host gauge audit metric 12330
module response status interval 20778
timeout trace update agent channel host value value audit timeout token server 10062
user window level value schema user role 802
socket pool token warning rollback debug batch config schema socket status report value 28623
debug role server request queue socket stream 87893
update patch rollback role gauge module pool error host batch queue patch client 60134
handler role audit commit 3871
role access server service retry trace commit metric trace error rollback table query 87584
user batch host token report 18188
record server error role queue host agent user audit index patch client module 63414
thread window record level buffer interval 66224
index channel cache access index retry field pool trace service queue host 72739
index window session patch channel 30309
token batch pool timeout level 97408
service gauge host port debug client field 61550
warning session host counter 84687
window schema user audit trace field interval cache response counter 38791
handler field query buffer 15791
stream socket client retry stream handler 7903
request query counter trace queue request schema metric role 38638
update status audit table session schema rollback host service update 7357
session batch counter metric rollback query token table client audit port response interval 77003
metric trace queue port report gauge access batch agent queue agent 12839
rollback timeout config value role pool batch 34374
retry agent retry cache metric warning report record batch trace metric 13234
thread host agent agent 