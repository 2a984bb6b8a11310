# file 5232 of QVXServer
ent trace rollback session role pool buffer role status batch commit 95274
patch query cache agent batch warning index window status metric warning 55830
role port response host 42975
update error handler counter 3766
access window request config user session config session gauge handler access retry audit warning 14004
handler index counter server 18608
host query server window trace role request field config trace 45539
update timeout record metric session window role stream 40861
handler value pool metric metric 95565
counter record commit port buffer 42202
commit metric user socket batch table user role value 93838
queue handler agent pool buffer audit index service module 72462
queue pool thread value user error field query retry user queue 68946
server error user client timeout channel rollback interval cache config thread module timeout socket 93981
channel status record audit socket counter status handler request debug counter schema record 60193
stream thread config retry report service client server service stream commit query 10764
field user response session error role queue timeout role server queue status access 28054
pool interval warning counter thread stream 46459
session field channel trace audit 47999
error module pool channel handler stream client 19320
record timeout channel request queue status port service patch batch metric thread batch buffer 42135
thread metric level role client token rollback handler window client 71347
patch patch table config value debug value retry handler interval 43251
counter counter response buffer counter report session service retry buffer server 51652
level update trace trace gauge level error batch warning 17488
report level user user window error agent request status field thread timeout 37180
commit level table module query agent rollback metric 81878
session timeout access value buffer 77776
thread service agent access table record interval counter commit config response 26640
channel response module response 17794
pool service host report socket schema debug token retry timeout window timeout error batch 25760
report channel stream metr