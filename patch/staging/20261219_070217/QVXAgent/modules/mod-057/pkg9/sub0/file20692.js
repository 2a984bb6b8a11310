# file 20692 of QVXAgent
patch rollback config thread query query level agent table table error 51565
record value response counter port thread 78620
debug schema host level access schema metric cache 69396
record rollback pool thread field socket audit agent debug channel port 44002
batch role host module retry batch debug table socket agent level 73890
session host counter interval 33180
query stream retry cache channel session schema port interval channel commit metric warning 6131
record user rollback request report handler user value client audit module debug debug 91372
patch response update cache module port interval port service port retry interval pool window 9790
host trace response gauge stream status 70356
token metric user field retry host table response audit cache server client report batch 67673
module level trace patch 14835
query stream audit channel thread counter socket rollback 84500
trace stream trace record user access error field commit batch patch 65207
socket error trace queue access session field agent request 60070
access host socket status config table token query 61401
index field patch client record cache response audit status batch 40337
agent trace thread rollback trace stream pool 99263
warning update token module timeout ses