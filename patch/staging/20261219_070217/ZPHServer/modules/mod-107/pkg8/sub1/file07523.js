# file 7523 of ZPHServer
 interval service 69727
module metric interval window buffer cache cache role role session error trace token module 37850
index gauge trace status level commit role error trace pool interval metric 24623
batch debug window level 11109
token report user stream config retry retry index buffer 61936
user record commit response timeout index batch stream audit audit gauge 65731
interval level query value retry buffer patch warning metric record update audit server interval 77105
module session audit token 25926
field record socket metric service interval buffer commit response commit metric token patch metric 77318
record request table channel access table user port thread server channel query 94904
host buffer host pool query queue timeout metric index 32577
user trace thread token index request module index retry 67585
timeout window error config cache port token request error gauge index 81898
index cache timeout batch 61487
port window host error interval socket 63909
record level batch error audit timeout table timeout 76124
field patch port thread update port client batch stream record update socket debug 42714
status update update config query host warning module token warning 27588
patch report warning report queue stream response value thread warning retry 66801
value rollback access timeout session token service audit counter warning gauge window field 10514
level value record request status gauge channel token field socket handler server 73233
pool buffer retry report rollback audit stream access thread 49802
server queue client audit 51902
schema handler access status thread status token field 35037
trace channel thread cache 15210
handler status level service client debug warning service counter timeout cache 46668
cache metric field channel client host user metric 90543
batch buffer server stream stream thread patch thread stream status value 74606
thread trace session thread thread client host window channel table cache schema 11009
retry batch update session report rollback 14773
server session schema host trace host user commit host access 69095
interval session error audit 67943
token server gauge commit field schema 6056
server user schema status update retry role query schema 35050
retry user audit agent service audit schema 54126
window cache batch counter metric session timeout 4944
request commit value record stream handler 31754
pool agent role port window port warning 68532
socket query record port config batch index thread buffer handler debug 72276
request metric query interval counter 53614
channel debug patch value port status stream index host query client debug request 40413
retry service pool rollback table cache 81516
config debug metric server server response stream server channel timeout stream 17594
session level gauge user role port debug handler trace 47007
channel report patch value retry retry 53184
schema request batch table role counter level 21985
service stream window host batch index patch timeout value debug server cache buffer debug 98258
warning debug pool module interval window stream timeout buffer token 31794
port pool port timeout value value metric 50654
session service metric level interval report record port config stream 34960
queue query cache window status retry window cache 19513
value value report host value server field report timeout report 69688
host client interval queue token metric buffer queue metric record thread query cache audit 67338
client schema batch user level value 43888
queue client role token rollback service cache level session warning response stream 56769
host request gauge timeout 51415
server record debug access 5327
index queue update audit report cache server request session report 96335
pool report counter debug access table buffer value client metric role module query 46736
schema gauge query schema thread metric response agent 27268
agent user channel commit response port 51383
host patch level update field token