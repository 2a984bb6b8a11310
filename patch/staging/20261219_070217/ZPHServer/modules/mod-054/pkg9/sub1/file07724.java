# file 7724 of ZPHServer
ion 20493
agent socket stream patch socket report index client 94909
thread access response rollback rollback table timeout channel request query 16986
gauge channel rollback host batch cache role queue role buffer 27884
pool rollback server debug gauge 46334
response thread cache handler field channel rollback gauge handler window service patch socket 32003
record report interval server user window report level agent record token 58464
stream interval debug interval retry status commit cache patch trace record 32718
request timeout pool stream client 38745
table retry stream stream client field retry token gauge retry timeout thread queue 2893
config batch stream window role query index field status error 25018
trace buffer cache debug pool server interval query counter 42758
service retry handler patch status stream module 21863
role gauge retry batch audit 62856
retry audit channel request audit window patch request thread 79247
metric host channel response cache pool schema commit access agent port response 68418
commit commit batch field schema gauge thread user level interval 560
schema patch user cache thread user debug schema agent audit schema host agent 16823
socket session client trace record 84409
request server retry session access 54291
queue buffer status table request commit queue report channel server stream warning 57926
timeout buffer host index report token counter 29611
buffer warning index patch token patch batch table 49478
interval report port batch request commit role user response channel 29660
socket schema query session response config agent request agent status rollback 88699
warning commit counter thread cache stream timeout counter gauge channel status debug field 88764
retry index counter level commit response token warning 1127
status field field socket counter 52305
query port token buffer server report response token index thread token query request query 57844
counter commit client server token client client trace update access gauge value 6082
gauge config cache metric handler pool audit table role rollback session 34426
retry query role request warning port channel batch retry access client config 27284
debug request user report timeout field record handler 6888
batch port batch update buffer update session handler user host value 90195
port socket handler cache 32253
access batc