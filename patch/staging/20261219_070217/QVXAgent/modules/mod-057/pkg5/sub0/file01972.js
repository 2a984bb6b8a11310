# file 1972 of QVXAgent
rver commit 49164
cache handler pool service interval stream error service debug window window role 62639
channel config update retry 34409
token agent window counter patch 57875
timeout debug rollback record access 85203
buffer access agent rollback report level session 13389
role debug table metric queue pool value socket buffer config 36142
retry window buffer trace server stream 82262
buffer timeout cache module commit gauge batch client status 18766
retry index metric update interval interval field handler 79477
role token debug rollback trace window 7691
timeout token stream session report error trace timeout commit user retry 14556
batch agent service request config 93522
update port rollback error field commit user commit value value debug 1365
request retry patch timeout socket config server role request 95680
patch module commit metric error token service 52469
report pool trace report batch interval 7163
agent record audit socket batch 3746
query level rollback socket retry report status access interval 12641
status user client report channel metric access window status audit patch warning record 55920
port metric warning timeout batch session 46075
module request stream debug 14652
pool metric warning level rollback 82736
handler queue status handler error module index buffer rollback patch 13329
buffer request retry level config server socket level field pool user response window report 23223
batch trace counter level trace channel role trace config field socket service 72164
update table window status response window schema query 2643
timeout pool retry host gauge module gauge retry channel error token query 70490
interval stream session config thread client metric buffer 80115
index report config gauge buffer status counter 41815
status pool schema query timeout window warning commit stream response module response 1979
audit trace buffer counter server debug metric value token 22763
record error timeout window report host value retry interval error user 72017
handler interval