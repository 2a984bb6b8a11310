# file 3418 of QVXAgent
m value channel 14560
window request metric field pool schema metric debug module index 20841
counter stream rollback queue index interval user module client thread 27117
retry window interval report stream cache 39034
request table stream request handler gauge update index interval 48007
update gauge token error cache role config 82133
record agent interval host 60869
socket error debug audit debug module response counter query debug queue batch batch 59850
timeout agent debug interval level request interval commit warning 4499
server error audit queue table commit audit status gauge pool agent status error level 86704
response cache server session 89832
value request query cache batch commit handler timeout table update token field patch 8480
schema config socket field value request port handler interval schema query host 25790
config interval commit access warning record counter counter client retry 92652
config gauge report query index cache field error user batch timeout window 95578
access level buffer gauge session service buffer 3910
port channel report update agent commit patch session gauge cache audit level session config 52598
queue socket status response trace response access debug table 56667
access error window session timeout 86172
client timeout index index 47694
level query commit schema config host module level 77057
counter response error access 