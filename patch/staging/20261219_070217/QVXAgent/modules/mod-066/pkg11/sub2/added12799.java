# file 12799 of QVXAgent
service batch token interval agent record queue field cache session warning 2515
value config field config channel buffer config role access request table patch host 1011
report window trace request handler buffer stream role queue gauge host module 1684
handler table session queue request report 91474
status response patch channel 8506
audit session server service table user rollback stream counter status cache token 21460
table field report host pool response report query host 33909
agent batch channel retry audit interval debug server client report 45572
handler gauge level socket timeout record handler debug warning schema counter config port 32482
interval record interval trace role response value 30993
port port cache session error 10372
commit debug commit interval service role token client trace socket 86153
metric response timeout client client module index host session socket cache trace 22847
audit module config batch 29952
timeout user status table thread module client 58563
token session schema agent handler counter retry 2847
cache user queue counter 13799
agent schema audit token trace host 20135
queue warning rollback role server handler index session queue window handler queue 30458
interval debug record buffer stream batch schema commit 32214
field status stream module session rollback patch user error pool window 9981
metric patch error agent table config schema window retry client update field server 5618
pool batch commit counter handler module access user token gauge stream rollback 94581
stream token retry module host trace 13186
error batch request interval error