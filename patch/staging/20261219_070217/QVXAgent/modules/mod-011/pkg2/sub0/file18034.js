# file 18034 of QVXAgent
session error handler report report server 11521
patch timeout value pool trace 99658
retry audit session field buffer trace interval report update timeout socket value rollback client 43616
response index user user server cache config status port 9130
commit record batch patch channel server token module module 48149
port module patch error role 90351
report field error timeout timeout field report token schema debug rollback rollback 95392
table schema retry index config gauge port 18066
debug field buffer interval trace session error audit agent queue server user port index 76271
queue port port channel access cache stream 93650
response service thread interval index socket 5891
token index access debug batch record report metric handler index error 34871
socket update response host patch commit window field window 39727
field query debug port status commit socket 86225
schema window record timeout