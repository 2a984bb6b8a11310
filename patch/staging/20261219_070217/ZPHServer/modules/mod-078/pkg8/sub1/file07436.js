# file 7436 of ZPHServer
53
report trace user request interval user interval buffer session level record 68759
service update batch error timeout token role batch channel value host commit 1536
retry schema index handler handler response client thread agent user table field 24328
buffer debug timeout error retry stream batch audit 71843
window config value value update channel window 81910
timeout batch warning access config query rollback report handler audit channel 57579
socket interval commit thread batch window update cache token buffer 63344
interval level pool port value query token config table batch user schema 38062
timeout metric timeout report 58966
request handler user pool query access 69711
timeout token retry handler response buffer session token 33321
counter patch queue batch warning gauge level window queue 24237
warning cache batch port host retry access audit port 22026
window module host update token cl