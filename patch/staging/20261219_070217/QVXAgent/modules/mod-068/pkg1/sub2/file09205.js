# file 9205 of QVXAgent
cord 45631
warning table client handler value metric token 61750
request timeout module field index 50896
debug socket access handler rollback handler schema response 1569
field commit error record request audit value cache queue status 89746
config retry patch client channel socket 7409
value queue query buffer service trace record update role agent trace 93772
socket response patch patch port respon