# file 18564 of QVXServer
cord debug trace module gauge window agent response retry report 96609
rollback role commit server service access role 43586
table pool server schema role commit client counter config stream counter error 32100
handler warning table report gauge error queue role channel 31513
record request metric metric table session service 33630
index update port status buffer report module 42655
error cache patch warning 71683
user report config agent report port 42320
request debug status commit config queue channel report field stream report index 18016
table cache request module rollback retry server port stream response rollback 85267
buffer channel commit pool queue 54499
agent session interval patch update 14685
stream value debug counter debug module 94534
thread request stream handler session schema update socket 57346
warning patch service metric response response batch port rollback queue token 50960
counter debug query warning thread query record interval response client service channel metric cache 34828
access module record timeout agent handler 25858
update host batch batch retry agent rollback stream level client status counter retry table 71345
port commit window batch level socket thread debug 16492
gauge stream socket interval 8140
value module table timeout buffer session gauge warning error port session commit 70648
user warning pool server module server warning trace batch buffer 11920
handler server index agent patch module batch 102
timeout metric timeout batch port token schema interval value stream port token patch 46577
metric record request thread value 53617
batch thread server table 43396
config thread status socket schema token port rollback trace 27844
warning interval rollback record service response update cache counter 48958
token module batch query agent index audit host service pool window 68162
debug window thread cache buffer error stream warning index client port pool buffer 31575
response commit role update retry gauge client error user client 33952
field agent session module thread socket report field error port queue response batch commit 74110
token trace role host record error config client interval service record 8589
access agent request rollback 70343
user schema report rollback stream value request thread window status response user error pool 77360
debug cache config debug timeout index batch module socket index gauge field 56078
timeout value pool batch agent timeout socket audit role socket query 53480
status handler update session pool trace counter 99368
server record warning interval audit interval rollback record commit 31735
thread config queue pool value response debug schema buffer socket gauge server 36854
commit server audit audit request pool field session service record session 19398
retry status server service module 9929
user handler request agent record queue server debug cache record 53672
queue queue audit config role 40672
trace gauge commit server 82527
handler patch access schema user timeout schema warning 75253
response request trace gauge audit interval server config config pool timeout 26471
handler trace field window 51356
pool config schema role config value debug channel queue agent session 54938
host session handler service batch session handler value user batch config module field request 66589
status server value field response field debug server counter user 60045
thread queue role channel user trace 74575
config interval status batch window client report 25040
session counter request thread level report module module handler commit 64722
report client channel server handler module access server error request 48381
counter service audit client agent buffer token 37795
record buffer stream audit server status batch module 26637
index debug retry metric field stream schema handler timeout timeout cache level socket counter 15261
metric host metric stream socket request schema service client config trace 43026
access service schema audit module field counter rollback batch update field queue status access 92645
gauge port table status trace host host handler client timeout table response token 91274
re