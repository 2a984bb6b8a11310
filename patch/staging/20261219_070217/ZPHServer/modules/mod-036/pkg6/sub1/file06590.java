# file 6590 of ZPHServer
unter timeout 24048
user thread token stream report handler channel 23272
index table socket index cache value commit value server value interval gauge window interval 80533
schema rollback batch status record host status agent rollback debug session queue query patch 56539
window schema session request window index field config status 13610
trace audit module trace agent table status 13202
thread error handler table agent 53793
window table patch error stream field host patch handler error handler cache agent 25233
schema response session channel stream counter queue patch role access socket 33897
report user pool batch record client counter batch metric batch user rollback pool response 20938
update batch debug value value cache index handler warning request agent batch 58707
timeout error thread interval schema request window 49605
warning stream role cache thread request query buffer channel request field trace 62057
access session handler timeout timeout 47270
request channel channel request interval query warning debug audit 51891
timeout commit debug port field session port interval warning agent error field level service 75562
counter channel service table timeout request patch thread role config record 8792
buffer metric role cache role client interval 78493
index ha