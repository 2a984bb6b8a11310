# file 8560 of QVXAgent
cache host debug record channel 93465
debug counter client window cache buffer client response host report user 14010
request queue request counter user interval audit token 30219
pool config value counter session warning debug port user gauge stream 66038
request table audit server channel index session session field status port 24988
handler request token pool batch rollback user timeout update stream window 85888
value token status channel error timeout warning record 90310
token level interval socket window thread user 14933
config value error client 19879
report audit patch client index debug patch table timeout commit server queue 95870
level socket level pool role server user 47120
host service buffer request agent agent 10506
counter metric port request agent host update buffer role stream window metric 12984
interval level commit retry token buffer table 44975
field status record warning metric report response 18996
rollback stream field handler batch error 40126
client window status port channel trace 64064
index table window gauge 73680
response table config host audit 75442
timeout thread query query role channel server channel commit buffer warning value 63661
user patch access host rollback va