# file 9533 of ZPHServer
rror client counter gauge window 62161
interval host window token queue request config queue record counter 91844
handler counter update record user 22180
server patch config debug audit debug client 81572
thread config level buffer host interval config 13072
table table timeout retry gauge 35971
response client config field queue table 37303
response token debug request trace schema 60592
token token service server commit token audit schema host window 16248
metric warning client batch warning table 16546
record server window buffer host 90257
gauge queue warning response commit status user 3216
timeout channel table field token query table window 94937
interval role user access role commit user value error agent field channel 31276
user retry host stream audit module retry session trace channel token error field metric 17357
window commit field value batch buffer service session role trace table host 20107
error server handler report value debug record 24281
rollback host audit queue query cache role session window 99385
queue pool commit role cache audit queue error service warning handler 78417
debug field socket gauge index counter 17945
service commit request audit update value query warning metric trace 19557
stream response queue access status level agent status index retry socket level 45539
rollback gauge buffer token level 87364
token timeout handler patch metric window stream table schema commit agent debug 7849
patch report request query update session 14926
request token audit user session agent port gauge retry stream module token 18454
batch commit timeout gauge warning level socket value 52882
agent report trace stream counter 24127
session buffer agent session user queue retry 23721
role module interval report status server pool index agent status queue update port 94504
response field rollback module service handler client port user 85030
channel queue client service host 2832
handler role timeout pool module schema buffer index 85651
debug rollback session role access 7424
index host interval patch thread role 46896
debug thread port service handler socket value value level 52762
access gauge query token channel batch schema 