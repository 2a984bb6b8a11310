# file 17839 of QVXAgent
tric warning handler agent record token interval timeout report role 73126
pool window status retry pool gauge table gauge batch patch timeout module 50514
update schema token metric pool token access query stream socket 28329
port rollback config thread counter handler value warning commit warning value 1308
debug patch role rollback 90318
request update debug status field metric host commit channel debug channel agent report 70804
response request stream pool buffer debug value debug error warning 62886
warning token thread value trace token error 979
client channel patch session value audit retry metric port 52071
field client module table host query record request token report client response 66371
report schema channel port service counter thread level counter agent field 33398
thread stream table debug field value access 86109
metric query host value access interval client index trace access 6282
client value queue report metric commit update counter 35344
rollback table warning queue commit window warning 4632
port counter request table field record thread status update rollback metric commit 94414
gauge host user rollback client window channel 49771
access update report response stream host response index rollback update port debug 14679
access channel query debug counter handler error module user record metric buffer counter schema 16287
warning server query batch thread module pool stream record 98951
commit trace socket host level batch stream 14029
token warning window update level retry level 32733
level metric level stream queue patch server session access request error server 43272
agent session module module error channel retry 12586
debug port access module index error level access 41563
metric field channel status retry pool response batch 71755
warning update trace queue value value session debug channel agent error query error 41520
pool socket trace level access stream level access user error 35055
report access access config request trace 45177
buffer handler retry patch table rollback 49077
trace response gauge window batch request 59377
retry level window queue access 62819
client query window query socket token commit level client field agent window field metric 76211
config module level stream 32503
role agent table pool trace rollback table 57320
index request queue metric record gauge port pool token agent 70595
window timeout service socket retry 2752
schema error query commit audit warning schema client token debug pool mo