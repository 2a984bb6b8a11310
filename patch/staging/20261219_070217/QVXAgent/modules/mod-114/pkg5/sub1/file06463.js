# file 6463 of QVXAgent
ce level config query buffer module audit 51440
cache handler field patch cache server metric retry channel window host window 32334
socket report record response trace schema counter commit 70613
client handler agent audit window record gauge 53935
schema error stream session session warning commit service 67504
client client config query debug request agent cache debug role queue schema 34546
report buffer retry user timeout client level handler 52386
status query cache socket config 45725
retry commit table server port schema handler audit 26131
patch window value pool 58102
handler timeout thread user field client counter handler batch agent token 27076
batch config field audit query counter handler query level commit request thread value thread 48001
gauge gauge debug rollback warning report status config timeout service response stream 82006
socket debug stream channel handler trace rollback audit trace socket metric 52154
config rollback client warning handler 30220
buffer queue gauge module window error config window 71621
table agent debug gauge stream response client buffer timeout commit report 48817
window token update value 28098
update debug metric patch update handler index cache pool 10092
query queue table socket patch role update client interval audit cache co