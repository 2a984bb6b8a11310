# file 3653 of ZPHServer
ver rollback service metric session client 81638
report status handler service 57304
pool audit channel timeout audit 74863
gauge module request record trace gauge session 93407
request schema level value error warning commit cache 73235
role status window host session status host table debug token access user level 78730
query session value buffer cache handler timeout table audit pool host 26376
port session index config interval warning host audit status client window host 57094
value metric handler agent stream counter level timeout rollback rollback warning 51378
rollback error retry query status warning user rollback response session record 15139
field token handler value thread role service rollback table pool host agent gauge 92806
user request host port role schema metric gauge 75790
status client field debug stream server request audit module session client cache request config 61238
interval role config stream response queue handler server error retry batch 58947
socket patch role cache metric queue field level handler interval channel pool 72264
user record record agent config value index handler stream patch error host status 63689
error agent handler port commit token trace 10967
status update patch report counter patch 36530
token audit module agent warning gauge 64753
counter gauge warning client 65143
server token response access report queue user status buffer error status counter update debug 53786
query value socket thread buffer gauge 3746
user request debug module buffer audit server cache metric port gauge window 70994
socket buffer counter token queue stream socket handler record handler service metric status 97598
b