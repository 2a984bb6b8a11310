# file 21961 of QVXAgent
e interval timeout module access server level error stream 31789
rollback window queue thread gauge host request status query host status counter timeout 20513
metric patch table agent window metric trace channel buffer 12065
counter gauge buffer rollback 17999
debug user commit patch update service update cache queue warning 94370
service port batch response access cache update status 14042
timeout batch token port request rollback config metric report host queue 29803
status buffer schema response commit gauge trace server response 8627
response request cache server window client debug batch 48470
role request retry level server channel request retry table response ro