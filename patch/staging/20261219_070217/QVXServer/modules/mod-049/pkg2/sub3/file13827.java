# file 13827 of QVXServer
ion warning 78594
token pool update request cache level index config report service 2107
index agent report agent commit host token user 35982
batch config handler status report thread counter port timeout 44245
cache commit debug client report 31782
gauge handler server role cache 30567
metric record warning client buffer queue 66639
port patch user index 64732
batch interval module debug record batch buffer field 43002
schema port patch request gauge token agent report port 88019
response batch warning report schema retry window patch field pool report 54094
stream warning error module retry index pool debug request audit warning queue queue session 49744
level stream gauge handler interval rollback retry cache rollback schema trace warning error 75807
role patch access retry query buffer table 50396
config metric role channel handler query channel port thread trace record 92437
update record client debug record table error batch handler host 1872
server config channel window host socket port queue interval commit schema trace thread record 87312
thread gauge audit index field audit schema 88544
handler timeout config retry request role session counter stream handler 38825
queue buffer commit timeout timeout module rollback channel session socket config queue 78096
table request cache channel cache 54384
patch thread timeout agent 30520
counter handler user access channel query counter agent buffer service trace server window 59906
commit gauge cache gauge level 29803
config value pool audit timeout 80562
patch index level query token port warning access channel host report 27368
window access audit window module index cache role schema client value timeout session 80076
thread gauge module module session trace schema gauge schema socket counter cache gauge 69153
metric error thread rollback audit metric 63709
host rollback window commit 32805
metric warning gauge queue value trace 26708
interval counter user metric request table interval rollback cache 98572
audit port port socket 52385
schema stream service access socket schema buffer thread debug 2907
agent session timeout value 45114
rollback pool buffer value role patch report stream server agent service 57019
host buffer response batch client field buffer client commit session field 38722
metric cache patch commit channel module index metric channel record channel 7224
request role access window stream interval trace agent server 46109
client warning interval server queue trace counter queue warning level gauge role 66227
cache commit patch handler port schema 82760
record commit status module rollback interval role user 24097
request commit token rollback counter role debug response update config gauge 68083
channel server field value 20697
warning batch channel service rollback access config level rollback batch trace response 6850
channel request win