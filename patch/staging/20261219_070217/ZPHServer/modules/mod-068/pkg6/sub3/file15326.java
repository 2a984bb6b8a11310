# file 15326 of ZPHServer
ervice audit queue batch channel response 54289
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
user agent thread 