# file 4071 of QVXServer
g pool token window debug token response 10192
stream handler error timeout client stream window status 15562
trace window user server 50464
warning audit cache stream host token 4504
access report config stream metric batch interval window token field 63167
socket config status metric port stream table report access commit counter 17361
debug role retry module port patch 58364
access error patch field metric value 6722
cache status user retry socket 23661
stream record channel session 32030
debug buffer counter service interval query debug pool stream 66116
cache index metric warning batch 99865
rollback batch access schema metric warning stream retry user socket rollback 79122
field record index service user channel gauge pool table gauge 2824
port query counter session session handler config token buffer retry agent 64540
interval handler update session record warning stream timeout trace counter 99849
query agent schema rollback batch value rollback 2087
user pool value handler patch field metric stream buffer stream port audit status service 87797
request counter response stream host record record host 62458
port value handler value service host client agent config rollback update patch 65380
field audit report record patch audit record request schema 44641
timeout level status response host host value status report client host handler record record 10694
warning service metric handler 60737
query handler session token buffer buffer pool stream 78691
user error stream pool table error module batch user table config counter 23929
timeout role role server response debug server access batch gauge config trace cache 73467
rollback batch report commit thread client window trace query error token 34149
token table timeout queue trace pool index 54356
agent value status update server 27864
socket interval trace pool request counter record port trace 7567
batch access user trace retry h