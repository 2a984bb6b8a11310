# file 13311 of QVXServer
n stream role host buffer record gauge query batch batch pool 21424
thread value trace interval port update user index interval client status handler patch error 69135
retry port client schema module 15448
request host status service agent socket handler 32797
update response role window timeout service pool pool 29780
interval timeout patch cache request 81402
update level audit config 99563
request handler field query thread request 40709
session index client debug 62857
gauge channel pool debug socket error trace retry 15885
user patch record schema session level port request role 66123
thread agent metric role field debug host table channel 55116
access window interval handler status batch metric 49085
client agent pool access buffer cache 22773
queue thread metric commit record role table record batch token rollback 77202
report counter timeout handler report audit timeout buffer client session host table trace 6294
audit update handler host index role schema client qu