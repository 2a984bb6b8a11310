# file 21858 of QVXServer
31
index counter client level warning client 82099
patch host debug timeout 60903
metric audit retry retry 55270
socket agent interval token window thread socket field handler commit session 88057
queue access interval value user cache agent interval record 2075
record host query retry buffer counter 72661
report batch interval metric response module field commit 69714
request interval table client pool queue interval buffer warning level agent buffer request 97159
query audit thread retry client host port rollback trace 91767
patch config schema query 32286
field user access host user handler port role access debug thread response debug 31161
role counter user token warning batch index config cache token role audit token 49746
retry request patch response report trace stream 89652
stream host buffer interval cache interval batch value report level status patch commit 69031
level interval warning response trace update config 17465
value metric service patch port access token 48047
error channel report token table port module audit socket server batch 807
level service config batch cache access status 49074
me