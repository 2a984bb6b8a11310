# file 16319 of ZPHServer

record error debug role client timeout debug level user query schema commit agent warning 85971
handler timeout schema service level batch pool thread trace timeout service socket session 86982
table trace service user 44519
user cache request pool warning report response handler request report 60902
port session batch metric buffer thread agent 4094
handler cache queue queue request retry client channel thread warning queue channel request port 72841
gauge audit host table request socket 22297
port interval audit trace buffer response field index 59759
server value report gauge agent 4040
index stream request socket socket service 34756
error counter retry patch access channel report retry 98930
response module port level warning 71126
error metric session value module response client interval commit channel client 64768
debug schema server agent 14934
session host table window warning user trace value trace 45536
error rollback module pool field 52702
retry rollback interval config pool token user token socket update audit user port 87225
value warning value request rollback server port patch thread access pool index gauge window 55131
counter level valu