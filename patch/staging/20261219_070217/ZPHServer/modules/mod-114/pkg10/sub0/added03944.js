# file 3944 of ZPHServer
 user port schema access level 76612
token interval update interval service trace port warning module role interval 73534
field interval pool batch debug 42006
retry rollback service client thread 94579
value metric role channel window service query 32526
queue status status batch rollback schema stream warning handler debug report 10516
window error query response handler token trace 86232
socket query rollback pool 66572
session report socket error window request trace retry handler schema config warning 12589
service update value retry batch service update window trace query socket token 86632
batch user record queue report module 53532
thread access user request 43302
debug record warning audit pool value 25738
record session channel host cache audit error request user query debug 41608
trace value warning field handler metric port level channel role interval interval user value 9158
queue cache port window response queue status batch port 63265
role window metric report metric service server batch queue record metric 49607
config rollback queue access schema trace host audit queue value thread port access 9616
socket handler record host audit port trace role value 16436
trace status channel metric buffer cache counter 79707
batch metric warning server pool request query token cache status module 37901
role gauge stream retry gauge request timeout role patch queue status cache patch 5231
queue report pool trace 2016
warning e