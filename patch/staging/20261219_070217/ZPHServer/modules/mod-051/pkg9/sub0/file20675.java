# file 20675 of ZPHServer
le 95330
timeout update queue socket client patch 67345
queue socket socket host 24186
record commit table response queue client stream 15897
access access handler index stream agent pool stream table index socket trace socket record 54793
cache channel window buffer report access error host server 74305
gauge batch field timeout error timeout retry agent patch buffer 9708
batch interval session status level service 77560
client pool debug service role 76936
service port schema audit index role report module 40271
status socket token user 86072
config schema module client window status timeout agent request role 88916
trace stream role user trace host 42892
port record trace field record query request rollback value socket 53723
module pool batch service socket cache session window patch metric 10852
access cache counter warning handler report 43970
timeout report rollback window audit handler 19056
value error access window index port window index pool status 72058
access gauge interval value pool batch 42655
stream timeo