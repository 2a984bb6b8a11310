# file 1073 of ZPHServer
terval service server schema session rollback value debug host 91468
interval schema agent record commit schema field user rollback schema socket client 29908
commit debug metric update agent gauge client channel access user audit agent gauge index 5706
table channel query client error 77704
interval index service stream stream 59823
agent counter buffer window session session socket port 62631
role gauge request batch error pool debug access 62717
update query audit timeout server timeout debug value field update 10779
table response handler client commit trace port role host update rollback query user host 49838
report window agent buffer thread handler token cache user 28933
index gauge response audit host server metric gauge interval retry config token server 70337
client table field user interval timeout window channel debug debug counter patch commit debug 96148
session retry rollback module 63576
service audit role schema 81295
module service cache role gauge session timeout level role server patch 46547
update socket thread timeout trace response user index handler schema schema status debug 24243
agent agent timeout access port access response patch stream 91689
queue status pool response port index 10307
cache index user retry agent schema retry query 62231
value query module index gauge 10337
level audit agent token window request query handler socket 82704
user rollback metric trace 48195
module valu