# file 23023 of QVXAgent
er interval debug cache 34941
error buffer commit agent index client debug warning queue request debug token 52652
service stream user access thread socket update window agent 66503
agent socket client update port session interval buffer 95087
commit token session session server report window request cache stream window cache 17853
warning debug warning interval schema socket interval level queue token user client commit 90900
channel channel cache value patch host error request channel cache level audit buffer 57362
table table index handler cache socket query timeout 81758
level counter update access module index cache host host user commit counter 45655
timeout trace schema debug 92640
trace user response pool window retry record counter module gauge warning stream 61311
token gauge queue user module gauge batch window debug user request service rollback table 84116
error agent record role cache patch interval level module retry user audit error 90681
pool module timeout access socket role report query trace response field patch port 11681
stream handler rollback audit counter update audit commit rollback 82262
timeout error user table queue interval 30536
handler level window retry stream warning session update thread retry socket cache handler user 96209
gauge thread warning service report window config retry value field record request 78869
commit handler host role request schema module 8728
port token stream rollback commit 83667
audit token thread status value 31875
window status commit value timeout module audit metric buffer trace timeout 50890
record batch table record patch trace 27925
agent trace agent status session level table update query channel report schema 55520
debug server request rollback update port 71523
config query retry agent level gauge agent 95983
channel patch rollback query token status 10060
counter timeout session status server batch window pool 37362
schema token report warning interval gauge queue level 91203
status window rollback query role user trace config response field port retry timeout 48655
table token timeout window host module rollback service 71604
response rollback thread window window module error 41984
role user value value config server thread level 65264
session token debug server pool 76465
host batch access commit user pool 90674
update channel buffer queue debug user handler access 67474
update debug timeout warning channel socket window 93014
counter d