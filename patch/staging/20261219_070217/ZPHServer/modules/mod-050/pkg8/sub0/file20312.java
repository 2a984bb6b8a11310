# file 20312 of ZPHServer
t channel timeout audit 74863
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
error agent handler port commit 