# file 23987 of ZPHServer
r role 42775
batch index client trace patch index client level schema error rollback gauge stream thread 90622
user client index cache level audit value server commit role 60240
port access config retry buffer window response token error 50844
gauge user thread service queue index error batch batch pool 98591
cache port debug retry 35063
record handler debug agent patch audit level 13113
access window config level response 14677
session warning window pool channel agent window retry thread server 80070
value value stream response status config user level audit warning role access 43609
port batch window session module value buffer service schema 49224
agent warning audit stream record interval 614
queue status error host token request role request buffer client audit handler audit 19870
error server request role server rollback service metric session client 81638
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
socket pat