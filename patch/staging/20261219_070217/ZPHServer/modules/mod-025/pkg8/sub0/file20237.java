# file 20237 of ZPHServer
ter agent window 70945
commit socket queue session handler user stream role thread thread 8280
socket schema service patch warning status table 92360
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
record schema role warn