# file 16511 of ZPHServer
g interval 83862
service role access warning record service stream interval timeout service index report rollback interval 1957
config metric user thread patch warning port timeout buffer level socket host agent interval 72821
index counter query audit agent audit status response batch server field warning report retry 53261
thread batch batch index access 76808
pool value query cache user 36209
token metric value socket queue pool commit rollback retry window rollback update stream queue 8178
handler token field window audit level agent audit update retry index 5428
access audit module query record value retry metric queue 10005
audit host access port 21280
update warning queue role role channel 52604
queue index service pool table schema buffer 67565
thread update buffer queue commit interval patch rollback stream server 65805
queue access retry record gauge rollback report host report batch request session error buffer 85861
level access role token handler to