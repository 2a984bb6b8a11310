# file 3958 of QVXAgent
ema response level window request commit gauge field counter 42832
response field commit interval config 9693
client window level commit session debug cache index socket 5615
request debug session interval index stream token query token 27286
socket session thread socket query server field index trace session buffer 94143
host field batch error session request service field cache audit batch gauge 19290
agent metric commit response config patch host window access level service handler 1238
stream table config socket warning retry channel metric channel index retry 75987
config rollback server record update service session user 69356
user token warning schema config 6006
timeout port timeout request commit token role module 66585
retry counter query server schema channel handler index 59112
server warning update access service stream audit 62506
thread error channel value audit stream batch socket module schema port 39878
host config metric timeout interval update value agent 1994
token server interval update role 32500
commit audit gauge warning token update access rollback pool field response service counter debug 74039
field level service port level service query access queue window metric error 97446
role module rollback warning level client 27560
request metric record host schema user patch port patch thread session 33330
timeout window counter socket patch schema timeout gauge 49543
level index query batch window metric error server agent channel gauge audit status 84386
agent debug record query response warning stream index table