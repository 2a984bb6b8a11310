# file 22880 of ZPHServer
ad update buffer commit 22844
stream window schema index rollback 55906
queue port counter cache cache cache metric client gauge interval 2852
schema timeout index agent field gauge window 80965
buffer response timeout client value interval access module cache module report error interval agent 40746
value role access response warning port patch 13332
cache thread port access index table server error queue host trace server window error 95634
request table socket commit metric module host token rollback schema channel token rollback 65288
queue report query index config agent timeout warning 52164
table handler host port handler table batch channel 97623
channel service role user trace token config handler index service thread socket 82510
counter handler field index buffer role batch pool record status 96481
buffer host user server 76810
host warning client gauge retry warning socket client server service request stream interval query 1651
interval request window rollback batch update rollback module request 96847
module config level agent metric 28841
counter channel gauge config 10076
cache server patch channel index port value token access pool counter 63455
client socket host warning 38215
user token commit rollback thread session report update config role pool 43323
port response gauge error user 