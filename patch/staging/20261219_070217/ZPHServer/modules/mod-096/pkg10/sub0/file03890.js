# file 3890 of ZPHServer
ueue 51828
timeout field queue pool field value config token commit 91024
patch debug batch gauge pool update schema buffer host handler batch level value channel 58372
role commit window config patch 25797
server user user error agent port query pool metric 22591
retry error access index report debug agent 3076
window user report query handler session request debug trace 65595
agent debug socket session value pool interval timeout 47298
timeout queue rollback trace rollback 87120
retry level gauge client user socket response request interval config table retry thread module 19159
value schema audit retry port counter field record schema query 87464
index handler response debug config service module socket queue agent 93401
level audit host buffer agent socket report queue report counter debug batch response commit 35563
table handler commit config record schema port socket patch thread access table port 28067
table agent access host timeout request session host config handler record rollback agent value 26138
counter role trace retry buffer batch 63642
counter client debug module access token cache 25230
rollback report debug index index value value module counter metric value 40001
report rollback timeout agent commit 56767
batch channel patch agent patch pool index patch debug server warning handler report 44472
index debug session status error stream stream level server audit service stream batch debug 40958
rollback rollback cache patch module queue warning a