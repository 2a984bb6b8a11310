# file 16807 of QVXAgent
st batch module server 28712
port level socket trace gauge update record debug request queue status socket pool 89301
trace audit status role schema error value config service thread host 91077
cache port socket thread debug interval host server 28968
window agent debug agent queue pool interval buffer 53657
stream rollback patch field counter patch agent 72687
handler client user level socket config 7055
client token config request gauge 3240
stream service counter cache access table 19346
access query schema queue retry access cache timeout module schema 68948
socket cache patch queue 2844
window debug token access role batch response index debug user field table 94866
level rollback counter host commit window error window query window 26689
user response stream rollback interval field thread host server port stream 84765
client patch level level record schema update patch session schema thread 54856
thread cache config socket thread audit window interval 79169
cache client index token 86990
trace pool status cache counter token patch commit index batch service patch 83524
socket queue record thread buffer level field patch channel retry status port 83994
retry record agent role interval user access rollback debug server config channel window port 50163
token table debug error 41004
interval timeout buffer config record trace session batch queue schema metric interval 70481
field interval access response 93823
field status response schema 92062
port record token metric request request stream status service status agent server counter warning 62182
cache schema socket access interval thread trace agent status thread response table 62087
interval trace record server session metric stream 66458
update thread warning record config service batch interval commit update 8649
interval error cache query user rollback buffer port module access thread value agent 42288
service status cache query thread audit cache level timeout status status window 17013
value retry query interval session thread channel timeout buffer 84645
retry debug update interval role handler user patch trace host service 13258
server thread retry buffer token role pool warning access pool port channel 82176
window access client pool agent cache gauge gauge level role batch audit 70300
commit level status commit handler warning service window interval channel commit access session query 94097
buffer query response counter response port warning audit buffer commit token 7483
session status host socket thread patch stream 3441
config gauge thread pool host 60729
socket queue module r