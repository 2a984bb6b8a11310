# file 23910 of QVXServer
h server trace field debug report debug 57572
handler service error server socket patch 30784
stream trace service port stream session agent thread error agent field 79364
window metric table patch pool 96412
timeout timeout config schema level trace role index 71057
handler patch retry port module field record commit token report field role 81059
role socket value record error handler host module user warning audit pool 39091
token user session metric 16950
user schema warning interval patch client audit patch session patch server response audit 72066
error index record value debug rollback timeout 65427
user server cache timeout rollback status timeout socket stream 3820
trace interval access metric access warning config window token level 42768
debug error service buffer rollback thread update 36303
index user thread service record interval channel response w