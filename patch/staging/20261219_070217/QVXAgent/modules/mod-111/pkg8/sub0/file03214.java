# file 3214 of QVXAgent
 retry user token table client cache retry 24755
pool cache request schema 41791
table retry handler counter 68874
role timeout module status 37283
report record timeout window window socket session cache socket debug gauge 16323
stream module error interval token record timeout pool user schema port config cache service 46409
host metric agent window config warning gauge debug 36249
debug update thread session retry access 99599
handler cache record port 31159
value retry role level index table interval access value 46886
patch timeout report update counter role metric 50461
field status level response cache window pool 73515
request service access level service report handler batch table table channel 55578
queue query batch warning counter query queue module value window cache 56495
warning pool host error field trace update user handler queue 12732
batch pool module counter patch socket schema index retry 18651
rollback index patch counter module port buffer role port query retry 18196
table pool token level status counter status patch window error window level trace thread 99845
response trace cache window config 56693
trace trace batch session rollback interval server thread 