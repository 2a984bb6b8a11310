# file 12283 of QVXAgent
bug 16818
user schema service retry client batch channel table gauge rollback table 30527
query token error error rollback interval queue audit audit config value patch schema 5720
table report query retry timeout port commit response cache 40090
role service buffer access pool schema pool module patch value host 7212
timeout gauge query warning response 98669
module module queue counter warning value port agent warning 12421
role warning report error 61903
agent config report value session role service trace stream 4598
patch warning audit handler table channel 14136
metric socket server queue port 51232
record schema queue access module record stream config retry buffer 7267
cache queue user pool 51892
channel warning handler host stream window response schema report debug port response buffer report 35195
response user socket queue cache patch rollback update error debug warning field value 63091
query index host response 28724
stream module thread cache buffer channel gauge 40685
index counter level client value server timeout token timeout server 17246
gauge table audit socket record response host 89609
debug user rollback role 40621
status counter schema cache commit request 29904
rollback commit patch access counter update trace session port queue access metric 9502
patch module cache server window stream report handler access 61705
host level status interval level port update server retry level 28502
counter server queue value request 85161
stream interval server session user module debug user config record audit buffer pool token 17224
gauge thread table update status timeout host thread session record agent token query counter 96087
field rollback audit report token thread 48244
field debug stream channel 34249
level request trace metric batch access report token batch 2315
table service stream agent index stream metric warning channel cache 14359
request report status client batch agent access pool port field timeout role request gauge 60754
level debug counter channel gauge schema response 17767
buffer response trac