# file 18949 of QVXAgent
st agent warning warning field response 1752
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
fiel