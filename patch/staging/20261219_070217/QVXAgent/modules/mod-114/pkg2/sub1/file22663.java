# file 22663 of QVXAgent
283
patch update socket stream agent counter host session host buffer buffer server service channel 64510
error agent timeout query warning debug timeout 52185
session gauge gauge counter session server audit error 30365
host debug interval window host record record session stream interval field audit debug 65425
trace patch stream server user audit module buffer error 27198
agent audit metric field user channel thread stream gauge update session warning 78594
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
channel request window update port 76532
patch record schema update error value status gauge debug queue host trace module 76259
field session request host request request query value batch error error pool warning 39513
counter field port config counter retry buffer 82740
field cache commit server queue pool session 16118
timeout schema level counter request stream handler timeout handler queue gauge trace 93634
stream record config server config client field 63842
token module metric response user token debug socket batch server user channel module 33236
patch stream debug stream pool config 10891
timeout channel status trace patch debug interval 70703
batch module interval window table audit queue 23826
channel metric window server socket client role counter pool config error counter host channel 47096
server role user index access access socket metric record metric handler 26476
token user buffer pool batch 41997
report metric retry value role window stream role interval metric commit 71127
audit counter batch config buffer counter stream query 54186
service channel queue stream schema trace commit commit update 20438
trace rollback response query thread 12715
gauge metric metric report handler warning field agent request session error 55643
interval value window error buffer metric report token cache 96581
server metric role module debug debug update queue patch port 50977
user pool queue handler field table token retry batch token host 20266
agent batch index field service token 47491
timeout metric role schema agent cache report patch response retry access 30071
channel token server config user channel interval client debug module value socket 70688
audit field level window w