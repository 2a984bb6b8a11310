# file 14976 of QVXServer
ery interval index user handler interval 5135
server channel batch error patch query patch socket patch token rollback 34624
request retry commit config window role host interval 14788
record server debug rollback error 65968
rollback schema timeout commit gauge module status 8932
host access buffer config trace audit interval module error cache 21670
audit module socket table access session record table update patch gauge cache 7328
record cache service trace access access update window host token 27373
port host cache error token status cache server level report value 88773
patch handler audit retry rollback query config update role host channel 84679
config error batch gauge role 52465
channel update socket buffer win