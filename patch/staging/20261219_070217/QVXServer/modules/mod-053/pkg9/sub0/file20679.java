# file 20679 of QVXServer
ck 45098
channel server port index socket field module interval session pool client session level 34479
buffer window cache thread level interval field host patch counter 43733
request handler status thread patch user rollback cache pool module service 60427
value config host service agent request record access 34582
commit window warning window window metric config 75757
warning audit buffer field port rollback service 76890
channel cache client update update audit metric 58237
table window config metric warning response gauge 79740
channel table commit pool agent window channel service schema thread 74516
client stream user config client stream host channel session table config agent debug role 52891
queue value handler cache port module window host response schema access error window 89235
channel error report re