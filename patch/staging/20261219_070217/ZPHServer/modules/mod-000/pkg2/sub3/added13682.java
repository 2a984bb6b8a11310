# file 13682 of ZPHServer
 interval trace trace rollback report gauge 2075
level index access request pool agent socket warning server agent debug field buffer 72050
service error host agent warning warning field response 1752
level stream window status error field trace counter buffer 84150
token metric queue error 80848
window request window query role level session response handler buffer user channel user 55094
token cache channel table batch service 13666
cache cache response access port access 83066
update role module token gauge service counter batch warning batch host response agent 1272
session host token agent module report update value response host service warning counter 40049
client level schema audit response host pool audit batch request service thread trace 67264
gauge request value cache debug gauge trace warning queue field 54169
role commit record handler buffer patch 15381
role gauge response report query window stream table socket gauge counter value 23899
query retry token field 94482
pool port timeout record audit cache 88712
metric field port access host agent session debug schema user cache 36319
trace value window error client update config 75101
status cache index update access thread role session service status user patch 79593
handler index port config timeout gauge debug access token value commit 74346
field table client table 17537
access service cache thread table socket counter 66566
field index metric channel access role warning handler stream level 59997
timeout response agent level debug client port host agent gauge 15689
value role port socket timeout 73076
commit server socket report error debug audit update 41653
config queue client metric port 1977
channel audit table stream stream update record field stream rollback window field 72638
request access queue value module audit level role module 66648
debug service token user thread buffer handler config warning metric config batch counter cache 17098
channel thread channel port update pool timeout window config batch warning agent role buffer 79845
value patch config role stream buffer metric window role port agent rollback agent index 35066
window query thread queue trace t