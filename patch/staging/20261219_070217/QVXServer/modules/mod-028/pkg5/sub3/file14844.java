# file 14844 of QVXServer
role 90351
report field error timeout timeout field report token schema debug rollback rollback 95392
table schema retry index config gauge port 18066
debug field buffer interval trace session error audit agent queue server user port index 76271
queue port port channel access cache stream 93650
response service thread interval index socket 5891
token index access debug batch record report metric handler index error 34871
socket update response host patch commit window field window 39727
field query debug port status commit socket 86225
schema window record timeout thread error audit 91359
cache stream debug token handler commit request channel debug record cache agent session counter 115
port timeout client field table cache metric value module token gauge schema window handler 66358
metric status table request channel commit patch 59182
commit request report batch socket channel audit update service host counter 26600
handler module audit rollback queue 29509
config thread socket status counter session handler pool status update user 53468
rollback socket interval counter token report table agent request field window config module agent 89852
table server level record gauge rec