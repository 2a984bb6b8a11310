# file 5026 of QVXAgent
t 45947
error request gauge trace 37027
schema batch handler server port queue socket host 5427
request level buffer warning session 38467
table query status counter thread host window buffer trace interval 44367
client socket pool commit 73209
host cache stream metric interval session counter window 72765
token schema value metric server patch socket request role debug batch query 69265
retry record metric buffer service server retry batch channel 88494
agent port server stream warning queue update value timeout retry 87737
module user token report warning timeout handler 11205
port record trace patch query user role 92210
port role index timeout access rollback 98801
stream gauge batch socket warning rollback host module report token cache status user stream 99588
commit access update thread port buffer level query config gauge a