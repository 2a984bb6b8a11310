# file 1690 of QVXAgent
retry record field level index value server level table role table pool user 28595
socket queue window port field 15400
update query schema timeout 6895
gauge server metric gauge batch counter table commit report interval role 9503
debug user pool server update thread index timeout queue record 71203
timeout stream stream error timeout server cache pool stream interval 18193
trace value schema socket server warning config status port access level 28583
error stream stream batch trace timeout 59772
metric query gauge interval report gauge request audit error audit rollback warning 78292
rollback batch level window role 56257
access debug token pool warning schema handler report level metric batch 85434
pool session audit token index gauge gauge handler report level buffer 58426
warning service pool token request 59111
server server session patch response debug report buffer window 16626
timeout error error window debug session 56346
request service commit level status 46580
config interval timeout handler response retry config field 2044
buffer cache handler timeout window token record 33004
host warning user module level 89726
counter user audit status 6189
cache gauge rollback queue token trace request debug queue counter 36466
va