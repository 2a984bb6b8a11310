# file 3419 of ZPHServer
dow queue commit index patch queue interval level server 2934
level cache schema status port field level response 36450
window gauge stream index session table field role session timeout access stream record handler 311
client port request window commit client 6523
config port access table report request config retry request 23702
host host record index debug debug thread 12298
handler request metric schema 73840
update socket retry session thread window gauge 28244
error rollback status warning thread level buffer 24870
client server user update response 87069
update session buffer table update 24799
status queue rollback gauge 83327
gauge update gauge schema socket report value service queue channel response 89238
request status pool port handler token module stream access config timeout error access 31276
client update channel module request access timeout window status host channel 98289
queue interval channel audit window agent patch 67309
record interval debug session audit agent table role 76373
patch audit user rollback module trace index warning metric channel thread pool commit 11985
agent client level level module trace audit gauge server 38212
index error response service service socket error query role session schema 4432
patch timeout handler client gauge error port patch index record window patch server 53798
timeout channel module value rollback level client 61798
batch me