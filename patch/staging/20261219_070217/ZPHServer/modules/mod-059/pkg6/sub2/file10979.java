# file 10979 of ZPHServer
r 54580
report session server status interval retry trace trace host client status 91334
window interval gauge status schema rollback socket retry session server rollback patch metric 9061
debug queue counter host counter gauge metric update record 46149
batch service request update agent client stream counter thread gauge rollback service socket 37369
channel server schema queue server 31083
handler warning report index 60742
access thread module handler 96803
response module audit pool metric timeout level 28499
queue handler queue timeout 45218
agent buffer batch module metric 7827
cache host cache timeout query status 21670
commit value gauge batch host 25636
value report client batch client 28624
rollback queue status value service warning index role debug buffer metric counter record level 13159
stream handler module commit role status service service 83991
config status config warning module status module index window socket 81186
interval handler record warning session metric 52071
queue agent report window interval thread audit 1581
buffer token client pool field window schema rollback retry debug handler thread update pool 79578
socket error buffer queue window gauge port cache 18223
timeout pool patch table 24434
schema level host token host value index retry handler value queue table config buffer 36605
user record retry buffer role 69570
agent request agent index access window level token metric module update field trace handler 95917
pool cache request role role patch 39710
commit access error queue batch channel gauge 93079
buffer agent port commit user gauge 84183
gauge session access role query retry service channel 17273
warning retry client warning config host timeout update gauge cache query 76781
error gauge error value user patch pool pool client user server 89758
rollback report channel warning token client update 12772
module field response trace field cache buffer index metric error interval 41516
retry trace cache session timeout timeout report 78376
schema warning role token module service user gauge host 82273
schema table rollback patch update buffer record 25021
channel value retry socket host update 39564
warning role query index request socket metric patch counter error 34919
role schema buffer error config client 66521
debug pool server gauge buffer cache gauge query 56277
trace timeout rollback buffer response buffer metric 79849
thread value host agent response role socket counter 64500
report module channel client channel 44818
port interval cache retry client rollback stream user rollback service stream port 21138
window interval query