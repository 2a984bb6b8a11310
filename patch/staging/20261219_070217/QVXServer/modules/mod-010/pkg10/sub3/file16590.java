# file 16590 of QVXServer
99338
response metric warning module 14596
access debug warning socket config stream retry response stream response commit update 68648
request field request retry port timeout user channel 61533
rollback pool record interval stream counter update 75197
counter trace client cache stream stream 12670
agent config stream level request window schema 72668
role module query query rollback port index access host status 73346
counter audit retry buffer handler report 82617
batch socket cache pool queue update client 41520
interval warning port role audit index table audit thread trace 17153
channel record service rollback 91730
value report socket cache counter role status service schema client agent interval 62687
stream stream rollback level cache port record commit request metric level channel cache server 23469
token status thread role gauge socket config channel buffer token 48558
host trace channel table role role 168