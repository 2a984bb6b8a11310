# file 18477 of QVXServer
ent query handler error interval handler query metric report table interval rollback 93533
audit commit commit stream module update handler report client cache timeout schema server 41502
timeout warning batch server update port interval window token counter index 6596
service request report session audit trace 33412
commit port stream metric level user 92224
session record batch timeout 30967
response report config stream debug gauge index access socket pool audit server 95896
thread token update request config metric patch port window request stream channel 72298
warning interval level response 47631
timeout field value query record timeout error retry schema patch session index service error 49638
update level batch access trace session port queue token window 3199
level channel record server handler service thread 97078
module update table window report user window level 30695
trace timeout stream table debug 86011
gauge schema warning warning report interval patch queue response 17994
counter server session counter index interval thread response 82874
request query stream interval query 47652
timeout thread buffer commit audit queue channel role client rollback record queue response 31792
value report client counter audit queue token request status session client patch value request 23900
level config timeout port queue retry 