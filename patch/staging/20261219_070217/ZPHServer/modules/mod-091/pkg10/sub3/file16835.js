# file 16835 of ZPHServer
us 57150
client stream queue status debug module agent access update level interval token 10440
rollback window buffer schema role response gauge 39265
status socket status service error user service config 87014
audit window level query module status server cache update 10209
query buffer report queue value rollback 29844
response level update report queue counter 51573
field audit patch token service 14954
timeout update query token metric record error 20933
host user response agent service schema table module buffer cache warning index 33812
audit debug stream thread gauge config schema socket 90628
role error host access metric counter server record value 95854
interval module debug error buffer handler response buffer pool user handler user batch 66880
pool token socket metric config host cache request session report debug 35747
module handler commit host debug timeout 73561
agent host host metric rollback server report thread audit stream 44227
socket config status interval batch commit session session stream module batch metric error 40566
rollback queue index patch access request debug index value record server service error 78306
client metric agent user batch patch user thread 49338
index field session table queue config agent value audit pool thread error retry 59055
access service field table field server warning field client 78667
port error metric index 61472
interval agent config patch error handler metric audit timeout rollback service 42837
rollback socket window update request report 27225
commit gauge host warning request 30105
cache module stream index commit client schema level handler 76230
access client level role stream host commit level pool 67293
trace audit audit audit client user config handler 30969
config patch record index 38098
gauge role channel field 42524
handler socket channel client value channel session level module metric service 48999
batch host query token module level gauge query 57065
user channel user status commit pool table window 41365
module counter cache metric channel audit agent window report 88773
access metric debug index config pool service window gauge 41753
level channel response index service interval debug port rollback handler agent 76762
pool level thread service pool audit module patch thread trace access retry cache warning 36872
level commit timeout interval 33252
patch session server client role config module error access counter queue stream host window 57500
value port module level agent agent service access module token 80944
status level batch port report response user socket service counter audit 16072