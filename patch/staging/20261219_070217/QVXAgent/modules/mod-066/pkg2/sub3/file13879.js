# file 13879 of QVXAgent
patch handler level 69534
table level field host server metric batch warning pool server cache token commit 10035
channel response token patch queue port index 28693
agent socket metric user patch debug trace queue request module access channel 70639
session port level thread socket response config 94548
user handler service record service 4318
index table handler value 53954
role user stream buffer role field buffer socket window server status field session 98105
service query level window level commit index 74231
role port user commit agent warning role gauge warning token 40710
service stream response token interval status timeout gauge rollback report 2089
request query patch request response metric metric warning patch audit 56216
table thread thread commit host thread window module buffer agent config 90345
table request commit value metric session handler token token client role interval channel 813