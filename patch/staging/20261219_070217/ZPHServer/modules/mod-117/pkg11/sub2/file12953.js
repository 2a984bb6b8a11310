# file 12953 of ZPHServer
ket value batch interval 62789
warning agent query counter record field user status 29579
request request record buffer trace client module trace response 85514
query port error socket level commit 99594
window cache service config retry debug rollback rollback window thread warning level access stream 53954
client window update patch schema table response config commit buffer warning server 23648
role module update audit access window status channel table 73456
module server batch metric 363
module client retry query response request pool warning query batch port 22217
user config token thread 78203
access module token value service counter level trace 60384
value module error role trace session status timeout 90365
role trace field patch access session socket channel 52666
debug port role gauge 94936
record trace host queue socket token interval rollback 54169
handler trace patch commit role config index response cache window report server port rollback 65063
request batch config warning agent timeout metric client warning 6743
status module session timeout port role stream host patch index stream 4448
agent server server index metric buffer access gauge 76129
client token update cache service gauge thread 9591
user query config client 63042
role debug error token index buffer query buffer token timeout service interval trace 34278
response client session retry rollback socket trace module schema 90917
level response counter service counter 96385
token channel host cache role record report service index handler gauge user 11560
module cache role queue update 39468
host thread rollback thread handler session port report service port user trace gauge 94518
window agent stream field thread client 58327
host agent token warning retry host value 52697
pool token gauge gauge audit 73625
interval error patch table service client 2249
module audit config module error host trace 8400
counter interval value socket 23209
token service server user metric client query role commit update status metric 9587
role handler status warning level session timeout thread metric level audit 85577
response response thread server 18936
timeout channel interval query report server config index interval patch retry update 51065
response role debug interval cache user debug field counter table token table patch response 14441
trace update client client buffer stream port token token stream table schema trace pool 13838
session request trace handler warning access session token level module retry 82000
interval token schema client schema agent 79670
report audit window timeout stream record buffer table retry timeout 99843
audit retry server access gauge debug pool response queue report config token commit access 44077
interval warning user r