# file 646 of QVXAgent
level session record agent handler pool 13056
thread server audit request patch queue request 49980
update buffer role field thread interval handler metric rollback port level 37387
commit patch schema patch interval batch token config batch stream gauge 12243
audit response thread socket debug patch server index update record agent level error 78924
record audit debug field client retry role debug 61421
access audit host rollback window counter socket access metric service channel query update report 41238
stream table handler user cache session error retry status debug index config client 1026
trace error patch buffer audit update counter module 74681
metric token buffer interval value channel error table report retry 82489
commit interval update metric query table 3876
server channel index status index trace trace 78413
gauge query request agent host error server table batch 13077
update service table warning retry handler po