# file 13182 of QVXServer
ort warning role status 30485
level stream batch host request batch report socket module 95960
socket interval commit access trace queue batch timeout table report 9841
token access thread metric config client update 88808
request channel request index field session response 9990
metric host interval record queue 83872
channel cache handler batch record rollback request role channel pool report agent 97038
error warning retry query level role audit role queue level client 73137
access thread schema error config debug handler pool timeout config error status 51396
patch 