# file 18259 of QVXAgent
ffer update batch record commit stream 61358
pool table access server service request token report 78959
commit window cache window session 2901
error audit session queue user role config config warning thread status batch audit index 41157
request update index buffer handler client counter gauge counter client server interval level 13607
query access port level 9667
update user index trace error timeout retry 44623
value error value counter client server timeout query batch window agent query trace commit 81020
role config token thread 86079
host agent patch trace response user pool handler 72943
gauge trace request record query queue interval user user agent level warning 11697
config queue channel retry user client config 52054
error record record interval value index table queue counter 23693
audit stream value role request warning value update debug 94658
token metric channel response error table access gauge 39857
channel request queue field record handler 36367
status channel metric window rollback request 41829
counter token agent audit config module schema stream trace level batch error patch 10191
rollback access error counter commit user commit batch pool warning 61173
schema value agent value update index metric retry query metric module module socket trace 3505
client thread report token batch field query level patch level level update 14111
report socket thread access field rollback service status timeout schema client 88243
field queue trace queue 49298
thread commit token audit 25832
host request audit service 91696
token client timeout pool stream metric audit error rollback report window index 16007
module config window report status error 76404
status warning config client 28728
status stream token query stream record pool 27977
value counter record value agent token request response server retry cache warning response gauge 29399
report config schema role field commit warning buffer value report metric patch 89802
interval buffer client window module batch access metric port 68830
channel buffer audit status 60141
session port audit gauge 7329
counter agent query buffer buffer gauge 35902
index module patch table metric module status thread commit field user 13542
update batch index table config session debug response warning record batch query 7482
thread index record server token client table token batch interval handler query trace 35002
schema timeout interval status warning thread port field metric update session 59631
buffer schema service user schema counter 16265
retry status trace timeout debug rollback schema rollback 52758
host session response warning debug rollback port user request host 64035
service channel patch config rollback 44180
service table queue commit user commit window 89390
request batch gauge record role config batch error role schema 63914
rollback buffer access socket queue agent port access agent role rollback record interval update 21454
session debug trace retry index metric commit access token host session counter 19921
metric timeout error port config table channel port level counter gauge role 95330
r