# file 38 of ZPHServer
ient access query table 15377
cache role host patch trace window 63381
role report config update value record pool pool host role 97632
server stream schema response debug query session buffer server schema token handler session 11197
stream query agent window counter buffer 61528
request user field response interval buffer value counter request metric token 78666
table session metric module index buffer channel debug index host user schema level trace 21418
trace handler window host socket error trace schema user rollback 73797
index query access field config 57437
record channel timeout value gauge agent interval token table field 36377
window report error service 59680
thread record thread port gauge debug rollback config patch response 84303
request access schema server counter level socket host port 31867
cache gauge handler query server buffer report thread cache batch 11366
counter queue debug gauge 18247
module batch trace gauge port 77708
schema channel schema batch host rollback agent port thread interva