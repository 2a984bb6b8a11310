# file 14527 of QVXAgent
2948
error warning interval access server error response 79564
query value commit index batch role value batch port 64879
host rollback config debug 38004
batch server channel query update retry user response queue 61474
stream record timeout interval timeout client 78471
handler batch report field access 93775
module trace socket timeout query window timeout 14935
gauge port update value report warning window module counter 95389
status cache response field timeout commit retry 1164
user client queue table host commit stream metric retry 27392
server gauge error query handler counter buffer metric index thread audit gauge retry value 64258
table debug trace cache value gauge metric batch query client debug update interval 99593
level value request counter field request user 85123
session audit level level status pool retry debug thread stream queue 9420
module client warning window request counter host session port buffer window 12431
pool cache client role batch handler query agent service agent query cache response value 10291
counter client patch counter trace trace pool access agent response 3288
token query config retry module value access request user user retry record client port 15271
socket metric counter gauge role agent status 69797
field patch server access pool pool patch error port 28344
thread metric role batch timeout response warning module token queue socket pool 91637
level thread queue stream host table access query module port warning metric query 66421
session index index rollback cache response patch index request thread buffer access buffer 3924
schema buffer counter stream index error host counter 