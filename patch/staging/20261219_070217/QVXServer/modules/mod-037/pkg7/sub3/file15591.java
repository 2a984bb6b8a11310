# file 15591 of QVXServer
e response socket stream audit 37924
socket trace status window user cache report 97461
pool stream error response warning cache 2435
cache pool thread query status error 1046
update agent request rollback table gauge audit pool status window counter gauge record 70757
handler counter gauge level response 52538
status socket host rollback config warning warning interval server 83923
timeout window interval update error stream 43572
cache access query buffer 73030
cache pool rollback server