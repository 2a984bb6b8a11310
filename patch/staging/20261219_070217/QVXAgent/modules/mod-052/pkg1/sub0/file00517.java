# file 517 of QVXAgent
t 11700
channel index debug metric response token update patch host request error batch request 29527
trace token value counter trace schema field socket trace value server warning field 44661
request cache metric report 88605
buffer status stream port server table response error warning interval debug client table 62826
audit commit error trace cache channel 33322
counter field user stream table field query 62839
response retry timeout status access metric record field retry channel table access counter 86766
channel request port host host client counter queue report 33277
level counter thread warning trace response error value index host buffer commit 58518
module retry patch trace retry 24944
retry commit field debug request field rollback queue update status trace timeout access 15374
pool report value audit client batch agent port audit port window channel trace retry 74535
interval queue request token cache 14519
user batch request module request user role counter commit level module value warning port 39075
server session window server audit table status cache patch config 59918
access update port handler counter access patch queue report module 91670
level update table field 59152
rollback pool socket config rollback schema 1532
audit socket field trace counter request cache query response server channel 69764
gauge service query patch request 51347
warning rollback error timeout response role batch metric module session 19529
timeout query buffer timeout patch debug field rollback token server access access trace update 31907
window user counter table channel commit service interval token request handler request 19391
warning trace error schema client index channel debug request session pool buffer stream gauge 8103
status agent cache host module schema gauge interval status socket request socket window module 4328
thread timeout counter audit request query audit audit 65618
status response batch buffer channel 58579
role cache access table record 497
port cache retry config warning window report field error cache counter server field 19271
gauge value request cache channel config 52475
port handler retry request 13739
host trace timeout server status 43916
error query interval index module update buffer warning stream 27429
counter patch field token rollback retry 11512
query session warning commit 36371
access stream status session retry table update gauge retry patch config host update retry 60028
index schema field socket access gauge queue audit update field module report stream 4661
handler buffer session pool query error pool update request trace gauge warning 84512
agent patch audit update window 71169
update window patch token report host config 55596
error queue handler debug channel trace stream record rollback token request 88033
session stream agent token request client warning audit 62768
interval trace access audit service warning 32216
level commit error token module trace 6521
gauge update index thread field module session field buffer warning server metric debug 92848
index cache response record audit update debug batch service cache audit server thread debug 61950
error metric queue update patch client level cache user pool pool channel handler host 86000
stream server response patch commit access debug port warning retry token 97418
user record thread agent port index channel retry field socket interval 38818
trace socket window retry value 95679
gauge access rollback token socket warning cache rollback counter agent index agent session 96302
host index response gauge window update trace request request warning handler 97200
schema schema table client role channel patch user user field value timeout error socket 48466
interval channel record patch response request query thread retry agent status host 69081
query thread config rollback report report session field metric error schema thread value 14758
token pool schema value batch level batch 61603
user response debug gauge 76770
role agent session port field query role debug trace response session debug agent 91916
module handler access token table 78805
patch qu