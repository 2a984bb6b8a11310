# file 14790 of QVXServer
user cache report 97461
pool stream error response warning cache 2435
cache pool thread query status error 1046
update agent request rollback table gauge audit pool status window counter gauge record 70757
handler counter gauge level response 52538
status socket host rollback config warning warning interval server 83923
timeout window interval update error stream 43572
cache access query buffer 73030
cache pool rollback server status role interval window module socket role session 47535
trace query debug counter report gauge update counter record w