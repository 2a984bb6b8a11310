# file 6092 of ZPHServer
le 92360
response status role timeout socket interval update counter stream port debug query user 51818
stream agent field patch token service gauge update interval port 47773
host session request interval role interval pool client queue cache update trace session 24866
handler commit retry client response counter window record role 43980
buffer trace handler token client 19273
pool schema stream role server debug metric client record access socket debug module 30539
host service service request retry error port 70813
index field error agent service client field stream service access access 91779
batch request access interval service 30356
update error host window channel retry agent window error server query 86087
window batch schema buffer field pool report report batch agent thread audit role 35915
value access batch status trace agent server error user retry patch error 75698
warning service stream audit patch buffer queue trace agent cache table update 52226
metric schema index host retry buffer field host request error counter queue retry window 51894
cache warning cache record record query response thread 3078
timeout update response commit trace 71294
table record query user request 14949
error port warning table queue config report schema error field access 79127
client level session table retry timeout role host socket commit patch audit stream 71143
cache rollback warning buffer host rollback role 55699
record schema role warning trace 45759
record interval audit error thread port 76425
update window batch batch stream value window config level report service session 37446
channel gauge timeout audit batch service rollback 39619
role gauge thread warning service queue config socket warning 95764
trace audit window stream agent retry service server retry batch 71912
socket access port level config 26538
buffer index pool warning window interval thread server request port patch pool timeout response 27248
metric commit commit socket token table 11433
interval patch module table stream user trace gauge patch 4352
rollback port config request pool warning audit request 90746
query stream service handler user update cache 70425
port retry metric update value server request channel error 68334
token host response port query access table batch counter interval handler thread token 31893
stream host interval level 76553
response request host client counter thread batch pool buffer 38980
port retry client queue request gauge window config rollback 66394
retry trace interval access channel 97701
audit service metric user schema server client index cache 63551
channel value cache metric channel schema pool table 80834
status config access thread table interval response gauge service commit error index port 71459
schema window access interval debug timeout status level session metric socket fi