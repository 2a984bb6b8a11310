# file 4000 of QVXAgent
agent server handler 7695
role handler role socket field query table cache role session error status 17660
handler error counter gauge module record client counter response query 20384
retry audit table client trace table socket 22002
stream schema window timeout field access buffer 7219
client request buffer handler gauge field response stream debug agent table 68385
metric value field buffer response commit host metric buffer update field 33178
token handler response update handler trace cache module debug 79986
channel field access error warning interval counter counter session counter timeout buffer counter 22488
commit query trace error access token 55805
config table error level handler query handler table thread 73939
window table schema queue audit client socket metric 82149
patch channel channel port channel user