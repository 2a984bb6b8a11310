# file 3460 of QVXAgent
ck port schema counter buffer 91192
handler index config channel 75021
user record counter error thread rollback value handler 39063
host token audit window audit config agent port thread server trace level port window 77541
session audit audit thread table query 82250
response server report level rollback 55098
service query patch session rollback table client role schema host query socket response socket 76364
agent handler rollback record 8436
client request retry query status handler session 14064
error status schema handler record interval patch host cache config cache report trace debug 7297
retry counter thread timeout retry access role request 29879
commit level counter counter client channel request schema field level status error index 97573
config queue agent record stream level report access token agent trace error commit handler 68390
pool agent schema metric cache channel request 48677
update session socket port field record patch response level hos