# file 19061 of ZPHServer
ce query commit interval warning patch 31500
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
rollback level field socket socket thread debug report debug commit response timeout 96335
batch index host patch metric window host field schema patch response level 31282
batch channel trace window 98195
patch field token audit pool agent update request gauge counter host 59988
debug patch access queue