# file 22826 of ZPHServer
w stream 46967
commit response host retry commit session timeout commit debug request counter warning record gauge 32625
trace warning window server queue token pool token table token queue record 70112
socket batch error queue config 91782
response level buffer schema rollback channel value 85670
config thread request user user commit batch pool field user 49789
agent status service window socket agent response request index 97681
batch agent update index error user level request 4422
value access agent debug agent timeout patch 67481
record metric config config field commit request token 38438
service status retry pool cache timeout counter module warning handler report query interval 26710
token server service role agent 41896
service access trace counter socket client port schema client batch response server table schema 61893
config access update module schema report session channel status port request table schema module 97823
pool session service batch stream stream status patch timeout 29265
service warning trace table cache 32694
access query level socket socket stream debug field level batch schema value 8168
value field module timeout batch audit table socket retry client query socket batch 9014
token index status rollback metric thread metric threa