# file 6745 of QVXAgent
value 21483
window record service commit timeout config service channel 68284
field table level timeout rollback 60362
warning audit metric role channel request module service host agent 82902
thread error error counter table 62906
timeout commit cache counter host field batch update module schema level window 91151
metric token interval table table access record query 62377
table audit warning counter record timeout host counter socket token level 90954
field response socket error patch role service channel 45174
host buffer timeout debug counter socket timeout queue report commit module 89474
response status table retry rollback record level record access user queue warning 1316
socket schema config token channel interval query stream update field token channel service timeout 42206
thread window index port port rollback 42120
socket level service buffer service timeout 64748
patch pool gauge query report debug 97024
channel role update field config thread agent res