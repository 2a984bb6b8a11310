# file 7881 of QVXServer
t user record 15679
counter debug interval module config schema index warning error port token 17663
record gauge access queue audit module commit error queue schema 78046
role retry response stream access metric table token value token socket retry 78706
module window client request audit rollback index agent commit window record client metric schema 71222
pool batch index patch debug response agent index stream role handler token host 95679
token index error audit pool rollback access buffer update 79333
role index rollback user level access field level handler 70863
debug field error buffer level update window value 35604
token service gauge field field warning rollback access session error handler report report server 11521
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
schema window record timeout thread error audit 91359
cache stream debug token handler commit request channel debug record cache agent session counter 115
port timeout client field table cache metric value module token gauge schema window handler 66358
metric status table request channel commit patch 59182
commit request report 