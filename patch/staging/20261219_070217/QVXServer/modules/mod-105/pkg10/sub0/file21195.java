# file 21195 of QVXServer
read patch commit socket 54762
warning response commit trace channel report gauge 87761
audit report cache gauge service service value 99043
commit stream buffer service 36650
patch user host status response counter rollback gauge 97273
table module buffer status cache 15050
channel request handler access field host counter 86101
value request interval interval stream metric 91236
response status pool buffer thread handler buffer 32229
socket config field module value window 53925
user buffer batch gauge debug thread timeout table index query 39117
stream session value channel role host timeout user commit 34471
table socket thread table debug timeout schema 77290
token retry socket commit timeout request rollback role trace token ret