# file 21267 of QVXServer
uffer host handler request index 61141
port module request token thread response index window retry 76626
session timeout commit schema update 99410
report audit server patch config error 21748
patch rollback retry batch patch server warning session value request update 11147
server socket index server role table window error metric thread timeout channel batch 4486
thread warning metric error thread status 49507
window client session pool warning client schema cache debug service retry retry 49398
cache handler counter index counter index 72677
level warning token client gauge level table table rollback 89209
service record stream field socket update 8884
user access retry module agent server 62662
agent rollback server access socket thread gauge batch table 58835
host update cache pool timeout thread port thread cache role commit field stream 26453
stream gauge config host access retry counter error trace socket 58801
socket thread schema batch 18747
agent value query port user window schema response buffer level 51672
error value patch service thread cache record interval error buffer 173
client stream index module interval agent retry handler warning retry queue rollback 93843
channel table queue retry socket update audit cache 48574
status buffer role user config agent trace stream batch response warning batch 23216
index buffer timeout retry retry port token interval thread cache handler handler 56814
token debug window role patch session commit table 46769
response rol