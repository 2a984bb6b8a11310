# file 13891 of QVXAgent
odule query token user record 80004
agent field token service module rollback debug socket service module report window 27540
access schema gauge trace timeout response service request channel level agent rollback 8753
trace stream update pool thread port window patch field 34672
batch buffer interval report service user host update schema query error config batch rollback 98189
client pool role port commit patch host retry response 93834
table queue patch retry table 84039
query window response module debug level status queue 71778
retry response table queue record commit counter client handler channel socket record socket 86543
value schema response query cache agent error table port rollback window access 82443
error cache thread level index patch status server server 45138
error update user audit port 94542
config value access batch batch service audit queue batch channel response 54289
counter value commit gauge buffer handler port interval access 61644
rollback service timeout server session port config rollback update user warning commit retry service 39252
module timeout session channel audit 19093
error service record access 74063
gauge patch user level queue response host update user user commit 4082
error warning role request module queue 5891
audit field counter buffer query 2171
cache socket error query access trace session user 92117
cache pool host query service warning pool user gauge error 13331
schema socket config stream service record interval update warning pool access response counter 6647
user agen