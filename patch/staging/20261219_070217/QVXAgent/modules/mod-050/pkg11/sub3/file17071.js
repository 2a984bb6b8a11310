# file 17071 of QVXAgent
190
audit report trace cache module batch response 84756
pool token commit audit config trace 3041
session buffer interval cache record cache role status gauge record table queue 19048
agent value value buffer field 54184
counter query commit agent 19840
commit value trace batch record value buffer warning index retry host user trace field 32438
patch field request metric session schema pool value service request 97144
request channel host agent warning patch gauge access trace response 66058
retry handler field access index commit index patch 31228
port audit value response retry value report batch schema queue metric host role 43690
schema debug timeout debug warning patch index interval access 3945
access level handler counter update client session service socket 38399
queue user module level value gauge server 16385
timeout socket server counter gauge field 59229
error timeout buffer index debug query counter 98086
channel retry stream trace host agent 49124
agent batch value window counter metric interval trace trace rollback report gauge 2075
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
role gauge response report query window stream table socket gauge c