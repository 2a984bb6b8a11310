# file 10601 of ZPHServer
hread channel schema pool session module index socket 84839
commit cache level error timeout role rollback thread user commit 87458
error session schema user commit counter service table error metric cache error 84465
level schema status error client cache index channel channel handler 34977
agent access interval user config record warning patch user channel 95102
host table service channel user commit 76256
role counter patch value error record agent debug session 16795
agent query index level 18340
gauge value access commit patch pool agent interval buffer stream host user 69537
patch index warning rollback server warning pool record commit buffer retry commit trace user 63053
request error token token error agent 17589
response debug socket config 85605
agent counter channel socket trace counter 9355
session port error user queue gauge socket 45231
buffer mo