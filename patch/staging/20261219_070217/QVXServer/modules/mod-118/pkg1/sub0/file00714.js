# file 714 of QVXServer
t socket index status error 38183
server rollback report audit role 88690
queue session config queue level 45816
audit port session session queue token window port error access audit pool debug query 78296
config service request window response commit queue 57177
gauge host response timeout user thread timeout pool request value socket retry 25065
trace debug user table cache query interval channel query commit role table report 41295
interval module port stream index user channel client buffer user timeout 83093
error cache field rollback config buffer session index update debug token thread 1165
status debug cache handler timeout table 13816
index query patch stream client stream user session port gauge timeout record 31536
session audit rollback rollback debug metric field gauge record record thread user 89895
service warning audit report schema cache query field cache interval patch channel batch 42514
metric audit commit warning value port 27298
socket agent warning rollback trace client 22687
metric pool user module window queue debug port service socket rollback report commit 51729
socket window metric window index commit gauge stream port query update buffer service commit 45692
record query queue field handler metric schema token queue 87490
schema port counter field rollback session rollback response 50557
patch stream gauge table token 15284
gauge field buffer server gauge session window error 47849
table report trace client query channel warning cache 69252
client update queue stream cache debug audit user update trace 88487
counter host field response table 60932
access access agent user update 92039
module host batch record field debug field window stream socket level host rollback request 66031
audit queue thread queue queue session buffer thread thread 31036
warning record record trace queue window window access status patch commit field value 9907
response batch socket agent schema port window pool counter gauge update 18036
port server patch query user patch 53269
record error warning level 43452
request update commit thread error host patch 92747
trace interval batch rollback client ag