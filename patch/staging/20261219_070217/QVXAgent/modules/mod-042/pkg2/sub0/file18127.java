# file 18127 of QVXAgent
table queue agent metric session error 36365
cache trace counter port server schema interval timeout 91073
batch index channel stream commit metric port queue error schema patch config session 22509
field host window index query status schema 10783
request stream response schema 37728
window rollback report table server port index access user 7662
batch handler socket user patch channel audit gauge field window stream status request handler 28859
handler update query token pool audit 26398
warning retry record record response 33149
interval host config token session counter user response cache stream field agent timeout 40015
host timeout record update stream handler window channel service interval update index 13894
record stream value debug client field record agent 34405
patch role token audit handler agent host client patch thread audit window value 21483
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
channel role update field config thread agent response 41945
role session access field schema buffer audit metric window user 15782
table update role thread interval status value error interval token agent token report port 52240
role client user table timeout channel patch value index buffer audit 906
level session host audit timeout 