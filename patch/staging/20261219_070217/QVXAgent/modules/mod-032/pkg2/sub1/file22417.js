# file 22417 of QVXAgent
response gauge gauge gauge commit port session socket 55730
table query table warning index interval commit thread cache error thread thread handler pool 46941
queue stream rollback channel access server timeout 38121
warning client table report query 31505
user query query cache 1048
socket queue config agent user debug config window pool host handler buffer trace gauge 96853
audit token query patch socket record status 30091
pool service status query token access 86335
debug host window thread queue handler response queue 927
patch value gauge gauge cache session status stream user handler rollback rollback buffer rollback 84698
host config pool status stream patch 7052
socket agent debug metric update debug batch report query value update 72735
status channel module service thread stream queue 42752
commit user field handler update socket port module report stream level request 62750
level patch metric host report timeout commit host 94339
warning session field response commit batch service commit 10744
table agent value pool service module request 93517
token query audit role status status table 58045
timeout trace commit trace agent client update field request audit status gauge schema request 34356
config service value trace module table server error host buffer session 50845
queue acces