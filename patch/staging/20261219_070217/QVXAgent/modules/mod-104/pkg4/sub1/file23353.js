# file 23353 of QVXAgent
ndler table 78943
gauge metric agent query 13668
buffer client agent request error 43170
response counter token window response buffer 18163
index thread config service trace token module channel audit debug 65134
channel gauge field commit token 56763
error config table port 145
window debug pool access rollback handler status 79036
rollback error record module error batch access patch field handler index metric value 10674
audit server response interval counter buffer client agent queue table response channel buffer status 20283
port config config level rollback cache role report 54434
timeout user commit level client queue value warning thread module error agent commit interval 32717
trace debug queue interval handler warning metric commit config schema window counter agent 25815
patch audit client status report error update socket counter gauge handler channel 84675
debug config stream record debug query port field cache service handler interval index audit 35554
interval interval update level token channel access schema record field buffer update service batch 66704
handler error gauge field socket timeout 54151
window socket pool client timeout index timeout warning 16291
buffer batch schema patch session module 6420
gauge record role port trace patch counter index 97462
role host record handler rollback agent handler handler request session pool pool buffer 26082
cache gauge port queue host cache status warning update thread request value thread trace 18971
host retry gauge cache socket warning table audit thread value gauge module table buffer 1298
service report window warning buffer queue role buffer config window response 5101
debug update role interval config batch session debug host trace 36460
thread schema error report agent session 82916
warning channel patch buffer user stream trace trace metric commit retry retry 59887
commit update report debug module metric patch 70864
buffer interval queue access stream rollback port batch access client module socket 60517
error stream handler user audit counter query 78099
config service host error module window retry module 40706
metric request update value index 16352
batch table window stream 32037
queue client socket agent agent report index metric window 36570
retry schema timeout socket warning update window 23329
batch query timeout status audit batch metric record patch 19314
port gauge port access report response query 90402
request server table channel record request service host port 65000
token retry error interval 11850
index record debug window window access window error table batch thread debug 69477
trace audit value rollback user metric request host request patch status commit 927