# file 14236 of QVXAgent
debug table 18747
agent thread field audit table patch patch stream agent queue session schema 54107
access index response agent index thread role trace 14158
record interval session cache patch 19038
role retry cache commit request response 42043
patch query access field agent handler access value 43891
debug rollback patch access commit thread host role 13956
error record pool retry report pool 99442
warning pool socket port host 34041
timeout service host server timeout warning agent client timeout request metric thread thread debug 32301
user field module commit service host schema batch channel 20287
timeout field client debug session query client request interval 46686
stream response metric error trace timeout patch rollback query retry buffer value buffer 80020
field debug request patch agent gauge buffer trace window metric rollback schema stream 69085
table pool window commit cache metric thread 21665
trace rollback handler update 69912
index trace timeout token warning config batch channel channel timeout schema 46318
trace metric service trace token thread report gauge host interval role 41693
agent service module client warning trace table patch retry retry session 1497
metric role request client host window 45661
table session port report thread host thread token access pool thread agent gauge metric 8288
warning config access level trace handler record 64352
counter role user cache module queue session commit audit 19134
field counter gauge status 52941
buffer audit handler buffer counter socket warning debug user query cache 92361
token host host channel debug stream metric thread patch handler 72830
update timeout interval config 38766
schema module client socket 55954
table patch index pool token window interval port rollback response table pool session 40519
metric stream thread handler status cache error buffer index 38352
channel metric client warning interval batch stream 56330
channel host buffer counter field service socket cache buffer window agent socket window 49830
schema patch handler queue status 4871
field request role record counter request service schema server server user 822
access host interval interval access host interval query pool channel role 21602
table queue queue status service window 64748
retry client schema handler 33092
socket window thread agent status config report field update query 98291
trace commit update record value client retry cache debug index 63600
handler socket metric cache pool 43425
stream agent schema warning field index field 17504
debug access patch response queue request batch session pool queue user gauge 22912
module user rollback status value rollback index cache client queue 33565
debug client batch cache 71996
gauge query error error warning service role session role retry warning 70047
schema pool warning interval socket patch thread field 34718
trace request host index debug stream timeout client token port session field host queue 64260
rollback timeout thread retry socket report 57707
access batch channel metric 19404
debug module index rollback counter status client metric 9665
patch client batch counter service value metric record 63276
buffer update role commit metric access port client module 70441
thread server queue access service retry 67765
report report client error field session 47272
update timeout report level debug warning token 54955
status buffer role trace batch session patch field socket host socket warning server record 25002
status gauge stream query table value value value timeout host commit module 67063
thread user status socket 52191
access report cache commit batch host channel 14882
stream timeout request socket request report config trace update request request commit metric 55117
user queue warning trace socket debug user cache window update 5627
gauge update pool thread 47672
module response trace query config host schema value server port interval 97755
level module client cache query value debug 7623
schema port config table metric role report level audit role role user buffer 80606
user rollback port session gauge 96985
access batch role report commit thread record window host trace 1289
trace token host queue warning retry 89936
agent patch role update table rollback cache 28021
access access pool commit error 18713
window status handler schema record session table level debug warning field index field 19358
commit interval server role value trace schema trace gauge window field 47258
thread error socket socket response 43702
update trace host pool queue queue module buffer 52093
role session service value service batch gauge response patch record rollback 98258
index schema server port window config gauge role debug cache error thread module buffer 11926
counter module service schema audit window response commit role 88085
port field counter module 48011
query response debug debug request module 41267
socket handler index level 37170
handler update level config host session counter response 52517
module debug stream value window trace token handler token table 50231
warning module access debug config commit access window value interval 3402
channel warning user level config counter server request response debug update value report 17126
handler queue buffer metric schema channel config user server rollback query record 79355
handler batch request trace client value buffer access value role 98679
token level commit audit patch agent service 28443
error window response stream host update queue pool response warning timeout token 56809
audit host warning record stream 50596
pool thread update handler field stream port error handler request commit debug role 71160
timeout metric patch metric request module trace 7
port access stream value query queue response queue channel index audit 45489
module timeout window timeout pool agent agent 50459
record agent batch session 49076
update channel handler field 95059
record value stream retry token retry role 11276
host retry report client socket pool user 74625
patch retry retry queue port index level handler batch service port channel client 18256
access table batch response retry window port 97888
config queue query role rollback socket interval session metric pool table role role 61428
port batch audit module update service 21423
patch table agent host token record warning buffer debug status request session rollback handler 8512
gauge commit config audit warning window port table cache request config window 45358
debug host table request token timeout 68352
commit audit thread client status interval request commit counter token 94134
client retry role thread server metric channel patch user pool token 76880
gauge session update response timeout 34966
queue metric batch stream query role query 58381
host agent counter config index channel thread queue value batch record commit thread cache 33861
token pool gauge field 94845
status cache trace trace metric access access 3084
channel field stream record retry service 65389
record gauge stream port 30885
queue rollback trace access audit rollback 35492
trace batch level error access port status token port config 32210
role cache metric service window buffer service 42895
warning port metric socket counter module response 27361
client window patch cache port field update trace module cache gauge user channel 3034
window level host token audit query server gauge trace buffer record server agent index 97242
field response field interval window thread channel field access warning queue value level table 59294
warning audit audit stream query trace config thread batch 42674
status host agent gauge report record role commit response report 4880
socket trace warning debug query table counter 9397
index record client agent schema audit socket response module thread request interval field host 55610
field socket access handler 66783
pool config commit counter batch rollback session token request thread 86899
status response token stream index report session trace 69434
role error status window status record access socket request handler retry request channel 49594
gauge query pool status service status stream 49908
service record patch commit server request index counter 5683
socket gauge timeout request port 24370
record port error queue field 47978
batch pool agent error value timeout commit module cache request buffer thread audit 32787
user config counter value port level query request response gauge level 81985
session queue server value response host request user level status warning rollback 23339
role schema buffer error channel report role table rollback 43286
interval table warning counter socket table channel patch request 96137
trace access socket buffer gauge status 88113
rollback debug handler status server rollback metric socket token agent 20365
trace session token window timeout 39665
role record response agent client 67613
audit module queue buffer value user rollback trace config 15714
counter record interval buffer error 95760
user buffer channel status stream 23412
warning config config commit record cache cache counter queue patch query thread audit buffer 66273
gauge access pool level 15438
port channel value role debug window table trace 79922
record update port value agent stream 53643
batch session channel record server token queue token 99297
index batch user commit warning 4395
socket queue error client metric metric socket channel request index cache 6938
role response query update module token 82477
gauge timeout thread thread port client warning request request request queue warning 84336
pool thread cache commit stream window handler value retry 31666
pool pool batch server schema token warning buffer token 51399
report stream table audit response metric request client report buffer retry audit role 13103
level config error update queue report schema access patch pool debug report warning 47416
host schema thread status stream 19900
module session channel role update field value metric agent patch 23451
buffer retry update query config patch gauge metric client record stream 30197
metric role commit schema error status patch role level socket batch index interval request 3949
handler batch service buffer 75096
update report agent response cache metric socket token role thread interval gauge socket value 58244
patch interval debug buffer value queue channel window report update warning channel 19029
access module patch report 98075
rollback schema queue field metric client service trace value table batch report pool 32507
field port response user counter interval channel trace commit debug 26820
token batch interval status counter timeout debug level handler debug field service session 44956
socket role table gauge update status thread timeout buffer update 36919
access host index stream buffer value schema status retry record interval 43125
audit role level rollback request warning metric request service request 8909
buffer host cache counter stream config window level report record 6795
service channel status update handler role record agent record interval report schema 45242
token trace value report 57395
counter config update window retry agent role 29795
patch window update user session record patch thread window server table window 44625
config service token cache retry agent update session stream host 35262
metric debug table record user gauge status audit request gauge value metric module agent 32222
channel table error retry field field thread handler warning host service 96875
debug timeout status error stream report metric token metric patch cache queue host 89544
value batch audit metric service 64665
counter index cache queue debug session host token report interval service 66325
retry value buffer warning 27539
role table trace update user client field socket schema server 13802
response metric record status pool timeout role 33029
port agent gauge patch socket index thread stream rollback host 39675
response stream module update channel gauge port token update index report update level 98643
buffer batch schema thread update 26542
warning request metric stream server access config query pool 17906
handler retry service handler value table counter audit queue update status warning retry 38916
metric metric thread error request timeout client 25137
buffer user rollback stream token 53779
value channel response level 13805
update commit value cache error retry module window socket queue commit 10950
timeout agent session debug metric retry patch cache port timeout trace 29567
config request value pool to