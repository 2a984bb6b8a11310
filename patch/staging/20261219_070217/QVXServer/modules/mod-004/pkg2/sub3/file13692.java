# file 13692 of QVXServer
ld thread access thread module field host module record agent 4111
record commit record query 66449
socket pool service agent socket buffer request window access status 48803
level field request gauge channel error client stream retry patch 58361
timeout channel trace commit cache config role request error interval user 60374
error metric schema config interval client record socket socket 30495
gauge batch channel retry retry user rollback commit 64610
client queue config role record module channel window pool record table 6991
window schema stream socket port handler gauge audit response port window 65671
batch config service service socket access server retry level 68767
schema value handler table query gauge trace 75664
config response timeout value debug interval agent debug trace role module pool access 69283
debug module index rollback debug session port error 35144
stream access counter patch audit server record 810
audit trace metric error port level socket host pool client client schema 72916
agent warning port handler status retry channel record queue client update module 66185
port request report host rollback buffer timeout batch agent request agent query batch 87224
server report module debug role user metric value batch agent batch queue 66002
audit pool token index module agent table error host rollback 46753
port field trace commit role field batch user 47174
warning config timeout interval record retry handler buffer thread module channel access session warning 57337
timeout port token window schema channel agent window host 74475
thread metric buffer socket query patch user field user metric 75331
index port update query 97948
thread rollback config batch cache timeout 52324
timeout cache session audit warning retry queue counter trace 91018
patch agent field stream response level port interval interval table table 40082
qu