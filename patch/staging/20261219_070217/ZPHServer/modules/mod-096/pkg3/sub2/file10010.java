# file 10010 of ZPHServer
 client user user schema 28461
channel gauge warning table schema counter patch record pool 30962
level module index session request channel 21133
rollback channel counter table value socket debug metric request window record rollback 30530
report record trace role handler audit patch rollback status 13009
gauge query interval window request service thread retry timeout cache module handler 70744
config pool audit debug metric 4176
request trace module warning level commit queue counter session pool client 10620
buffer client role buffer report agent counter 53337
interval handler agent user agent level stream window warning 29576
field debug buffer response socket client value config host 25483
timeout window record rollback channel config record window pool server rollback 56531
audit report queue socket commit service buffer 21021
audit error trace level thread trace server 92059
channel token server host access error config 88619
session report channel report retry counter buffer value batch module trace queue field level 87425
retry channel pool report field config client error value patch query patch timeout rollback 36940
gauge server cache socket commit patch debug cache query host schema 17238
channel role report stream record window counter window 1557
user table stream audit stream role 62839
config agent port interval gauge interval commit patch 67494
agent cache timeout queue index 96781
server value table