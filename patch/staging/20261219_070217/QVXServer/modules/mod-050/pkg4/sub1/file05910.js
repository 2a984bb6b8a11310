# file 5910 of QVXServer
warning module value query 77076
request pool config timeout port warning host 70457
window level host buffer 82295
field counter channel port 61432
value audit service batch token user 85204
metric update host batch record status counter trace session table commit agent retry 26879
audit timeout schema update socket error client audit server 7550
counter report