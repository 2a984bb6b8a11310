# file 18787 of QVXAgent
ol record queue channel socket error 69975
value value session batch buffer port report batch counter stream thread agent metric port 2891
pool index buffer token token query schema window update socket server request table queue 76081
record server token request client socket debug patch counter port field 14599
audit batch user field patch table status pool response retry host session window pool 44719
status window commit retry service session 45832
thread client error cache value thread 704
error patch table field 78468
interval retry request channel config 33416
host access channel error session query retry channel module 23259
timeout audit index socket patch 78802
request role table counter audit session queue 45927
response retry server update record query report token cache channel 24540
report token module schema access trace access stream index 31829
client field host debug index request table 12589
cache window token index level gauge role 95146
metric trace retry interval timeout config patch queue client query service 61158
counter batch debug timeout agent user queue response client counter module host batch warning 60570
role index status query service timeout role token 65204
window queue access config config port token 22166
response channel counter port response interval socket 18579
thread metric access access handler index gauge status 22037
field interval thread table metric table table status cache status interval 95315
channel value timeout role report update retry session 79917
buffer port commit 