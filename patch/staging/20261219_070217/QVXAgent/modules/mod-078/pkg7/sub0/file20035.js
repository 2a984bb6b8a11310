# file 20035 of QVXAgent
 pool trace value 11199
field config value session schema access user socket trace pool channel 4727
warning metric queue channel 4943
commit error role counter interval service user token schema queue 88357
retry report thread role commit client timeout cache request debug commit 49090
service retry server cache thread field host metric user warning cache 58004
stream level cache level table server config host service update handler request response trace 10139
error socket response pool counter response host audit patch pool timeout access 91386
queue session stream query queue query report request module buffer retry 12245
record table buffer pool 57611
role user retry retry stream value client metric session patch query audit 37964
host module audit handler error warning session report socket counter 63807
handler buffer agent metric window response 79000
trace query buffer query 57094
role buffer audit debug access buffer index report access buffer channel 32295
record stream config stream audit agent record buffer status audit gauge metric index interval 6940
socket commit patch retry metric trace value 22661
patch audit value status field config agent field batch role res