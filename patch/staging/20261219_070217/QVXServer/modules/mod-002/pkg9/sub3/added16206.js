# file 16206 of QVXServer
e schema access level 5119
query request rollback request service record session port schema buffer record module 79281
host report rollback host level record table pool index pool queue trace token cache 93570
config patch report thread gauge session field thread buffer host error counter warning timeout 34522
counter value level query client 12318
channel table stream level rollback channel token query module status config 81798
retry timeout thread buffer value session host request retry 58489
role token service patch service module buffer server error handler counter handler trace 3810
record token error report pool queue 20113
update pool gauge warning commit session 88117
status metric queue gauge interval index response agent update user 91893
pool thread handler user socket record update 31798
level client socket module report 23187
role rollback audit request interval pool report 70440
query gauge interval server token level port metric record handler level counter 58309
metric retry report commit batch thread socket trace cache token index host queue 86723
audit access metric batch server index query level patch 52962
field channel stream request queue field error timeout client port metric socket access 12765
interval client role config stream index access update agent socket error response query client 1612
level schema thread record agent counter query update counter debug 85233
pool debug value pool config value counter update schema 60023
window buffer window gauge warning access patch window level stream 76631
user rollback socket access error module user client config 12084
window gauge role table field socket error report agent 326
trace window table timeout queue audit error retry role field socket config 65656
token response socket level token index channel buffer 97360
port cache channel window access value 79763
user config handler commit 58974
channel socket config token response retry error table record value socket host 51584
cache counter report token agent client session server 60852
server buffer agent index module 2216
level debug gauge audit batch patch session queue retry config socket interval 38958
status service stream service 19029
rollback handler value host retry table response query retry retry client buffer b