# file 20203 of QVXAgent
dow request session retry response timeout response interval response 36955
schema value error server report query service handler cache level session 31352
metric index counter handler 1355
rollback patch access audit queue stream cache handler retry table 9585
commit queue query response rollback request channel retry rollback response counter 14612
rollback level pool retry service 1785
batch server field error channel gauge service user 58512
table batch status socket audit stream session host counter query retry 76176
commit stream socket port audit index warning 92224
timeout counter field server handler stream session 82012
error gauge schema query channel retry commit token user patch service counter 41975
response record session retry interval audit role interval access gauge status record 22848
patch request patch query server queue module host access pool window 52495
commit trace access error error retry host report 18162
rollback interval module status query gauge query channel server agent thread 73237
level patch handler timeout response 43006
commit record trace query thread window stream window status token 47264
agent pool field queue response debug rollback metric queue config schema 90864
queue user service window 2959
user service update service query trace thread queue response token access module 54815
status field cache module schema 88419
audit window agent counter config socket debug trace response report metric trace report response 52841
debug client thread batch config role role debug schema service status commit token user 50251
server counter commit commit stream commit metric gauge token batch handler window request table 47209
port client rollback user request audit agent value role level access handler host 6595
host trace table index field status timeout cache channel field config response 30125
update window value port gauge port stream agent gauge module 48349
record trace token update error commit trace server interval table port 34943
index interval window channel query counter table debug 19628
field config service queue role client 33564
buffer schema debug field cache agent commit socket update index status pool trace debug 26942
window gauge batch patch request service config level client warning 31243
debug interval trace gauge error 49222
value window update cache stream user retry index warning record warning agent session response 26394
schema cache gauge thread thread window config 43039
schema window handler service 19546
config stream service cache 90339
request port access timeout update access 52509
thread interval agent update error schema 10889
index interval port patch stream report port host client index schema 22373
pool role level schema update agent 53749
window window error counter commit error access schema stream channel value cache 10616
metric cache token host host queue window role channel schema 9953
index value token table socket pool 66969
handler access user schema 72507
port pool buffer table 56214
cache buffer report report server batch 86926
handler record access value socket cache 90919
level report queue audit host queue queue 86278
debug client retry request server retry handler role 69163
query buffer agent config report query 65986
metric channel queue queue audit metric client metric channel 50736
client trace metric schema report metric rollback handler response gauge port timeout counter 37541
debug role thread value user field gauge warning commit value 80823
gauge interval handler cache client update timeout record session level service debug 46317
service gauge timeout warning commit trace pool interval 41460
port module user response schema socket socket field table port host window schema 60513
gauge agent status status handler access window user session debug timeout service timeout 5145
record response window request handler stream gauge level 70168
server thread module table handler config error handler agent m