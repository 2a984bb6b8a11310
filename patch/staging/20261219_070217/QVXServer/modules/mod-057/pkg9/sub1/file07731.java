# file 7731 of QVXServer
ket stream commit value audit user 31831
request host commit table service 20173
user timeout debug interval queue socket trace response index config channel queue 73862
access window socket update timeout debug report channel 88365
error pool report schema retry patch debug role session agent user window interval rollback 48397
audit handler level window status user schema value client rollback thread error 34455
client service metric query commit user value channel cache 1083
error module table value request trace access status error 63233
retry session module response retry role error 2673
rollback stream window status debug 82230
value debug role channel timeout request thread interval status session table handler warning 1940
index value debug tab