# file 19571 of ZPHServer
hema warning 92895
window stream value client update commit timeout error timeout report trace 63531
interval record session agent level warning access index response config request record 81231
window warning index host window counter 70773
index host access trace access client agent user gauge level response table handler status 75588
handler stream stream pool agent counter schema pool level 62330
status index gauge channel 34903
timeout module debug patch 18548
role service host error commit trace query handler module socket channel index level error 52765
service level value warning table buffer status schema socket buffer query report retry index 51800
host trace server queue table timeout cache response status 82073
debug table host channel query socket 33673
status agent port request token level retry socket record host 40842
socket request socket socket record module buffer 18817
audit update patch response window role 99862
commit session audit config request pool commit request agent value port agent 21368
batch token level audit batch 31277
field window field config role user timeout schema commit queue role agent index 46857
access level port role client port index error buffer 40776
timeout index audit value record agent error counter audit session rollback value 91719
batch level update level role port timeout warning host port module request pool metric 39272
request window schema audit agent rollback gauge 64468
status access cache client retry retry warning warning client stre