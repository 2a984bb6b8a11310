# file 11573 of ZPHServer
update window request index error pool warning report metric token handler server query 53512
record agent session server schema gauge 32132
level value audit queue status 69136
metric warning config trace query commit interval warning patch 31500
host service queue host metric query handler window warning level patch batch config 73559
commit interval index report 34094
table service query warning patch commit timeout commit counter handler error commit server 62334
pool client value agent socket gauge error audit trace access batch trace schema response 15726
server metric field agent schema record config schema handler stream update 90358
thread role table session 68285
index user server debug batch user thread host 76836
user update rollback value audit session query host session 14316
commit stream metric field rollback report request 16122
error table audit query 57518
update metric table module access debug interval client agent gauge patch timeout pool retry 56215
rollback level field socket socket thread debug report debug commit respo