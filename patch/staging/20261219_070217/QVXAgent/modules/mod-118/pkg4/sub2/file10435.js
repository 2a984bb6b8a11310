# file 10435 of QVXAgent
schema access agent trace socket channel response debug metric value trace 43965
window agent agent table retry query pool retry error trace host patch 41034
query update commit token 7751
server port buffer service session buffer batch user patch commit batch handler audit window 79991
debug field client report warning interval value handler role access module client report 53558
interval query agent rollback timeout stream response 65605
agent window trace stream commit client agent debug metric channel rollback record 49020
stream index gauge record client server commit module index timeout schema user query window 12055
commit schema channel host stream pool buffer counter user 89354
port rollback status patch gauge client 59640
patch report module interval query socket handler config status record record 30674
access stream port session queue gauge interval response handler error module retry thread 86167
index gauge pool metric request debug metric t