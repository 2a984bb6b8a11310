# file 5244 of QVXServer
queue level socket 42255
trace table user warning port session pool request stream pool query buffer audit table 77776
config level warning window service queue level rollback queue token 82939
record record debug access thread record module query field cache stream 61156
schema response index debug thread update stream audit window retry status cache rollback thread 12910
stream status client stream query gauge stream request 75107
commit patch stream host 81314
session port interval gauge user 2547
thread response cache patch cache value warning level channel queue timeout trace level 91363
gauge agent queue field module access report queue user report port metric cache 75841
socket server queue buffer trace value server update retry trace 56248
pool status field schema handler stream 16210
response token pool socket client thread config commit audit interval 30820
handler session query port module audit client patch schema metric 96825
record client interval batch audit counter 88612
table rollback debug query cache service queue cache 56867
response queue error debug commit role cache channel metric value pool host window stream 46967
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
config access update module schema report s