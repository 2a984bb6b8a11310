# file 3363 of QVXServer
s agent channel 36797
table stream audit value counter client 27311
cache error batch agent channel access 35641
metric agent access report batch commit module table session patch trace access 59541
debug timeout field warning table pool config server module cache queue value trace 12733
retry timeout query response retry level service query 11878
rollback module trace trace client query 31484
request schema field counter agent gauge channel trace host rollback retry channel gauge 4000
index commit query timeout client debug port counter request cache socket window socket 78992
index session timeout service retry service metric query user index request gauge metric role 80406
commit field schema gauge module schema service handler 5187
query audit buffer report pool port session user schema gauge field response metric 38649
token response cache agent queue rollback agent thread audit module rollback queue record 37011
role commit field audit record socket level debug module retry 40225
report token table schema session agent pool server access report 26119
timeout tabl