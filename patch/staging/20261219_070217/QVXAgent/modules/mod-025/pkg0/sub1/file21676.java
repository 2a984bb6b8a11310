# file 21676 of QVXAgent
retry index port service audit timeout 4681
token level module cache channel gauge handler queue config 5469
field cache metric user thread handler host interval response warning trace 70004
timeout counter debug channel user buffer counter trace user 69887
timeout timeout thread audit 71234
table table queue buffer retry token query channel 43930
port queue index gauge response pool error service agent value 2948
handler server pool schema index audit token session debug batch session patch 95500
role client rollback patch host commit handler warning error interval pool 64341
timeout retry module query window value query rollback response cache queue window user debug 56748
response debug level queue field server queue field rollback commit 15