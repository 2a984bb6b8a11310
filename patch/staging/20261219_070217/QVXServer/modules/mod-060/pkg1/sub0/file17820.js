# file 17820 of QVXServer
 socket access gauge queue audit update field module report stream 4661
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
patch queue audit handler record gauge module retry status patch 87342
agent response cache request field metric update debug 55374
user channel user record report buffer 38291
config window table metric trace port query 6704
port cache debug schema audit host patch config table window socket server index 15906
window audit queue request port interval error 29735
timeout queue counter metric counter audit module batch token commit value 71071
debug trace config role table stream value warning commit 69123
response interval session role table table 2468
audit warning server table role table warning debug gauge socket service patch 80735
handler config agent audit rollback debug 89599
user rollback token client config commit window module user value module status interval trace 96309
rollback commit patch status 24367
response window interval role session audit session retry buffer channel 58229
thread handler session config handler status role user timeout 53322
response record commit buffer 13818
retry service record service index agent query 85607
stream client cache socket config query request module value schema config 3503
config thread retry value retry interval 95803
timeout status window trace commit report port cache value 18780
pool table host host report 19205
field socket user report server cache session role role module audit server 27818
va