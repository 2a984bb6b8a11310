# file 19434 of QVXServer
atch value update channel value agent index patch 52401
thread timeout query interval server metric debug user interval gauge gauge 94081
value request status queue retry stream commit batch pool table value buffer 33272
buffer status counter interval socket retry pool server error config role 50624
service channel patch value module stream query access report level cache server host 30299
window schema commit query stream warning interval request update 70711
module agent trace session handler warning handler channel 64047
socket host record session 86541
server module handler warning 51638
pool buffer metric query thread gauge gauge request 62540
rollback status access client debug 60746
role client error query value client queue trace record counter field 63969
request audit report session handler value access pool cache module window 46722
index host metric window thread query patch window response 87832
gauge record request rollback 32120
response buffer trace debug 62974
stream update service stream access commit service metric window user timeout stream session 27610
value rollback server role value thread pool pool handler status query thread request agent 50644
queue channel warning pool value server patch role record window config query rollback 75406
client agent metric metric user 41864
retry gauge audit agent service port interval socket server module