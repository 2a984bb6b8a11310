# file 14313 of QVXServer
5373
commit level record schema batch report status commit trace module index server socket retry 91221
counter debug timeout request metric report stream stream index patch 83340
patch batch user handler update client socket field commit client access 5983
config server channel service agent retry 30180
patch value service queue counter audit role patch 41474
service channel retry field config update table timeout commit field 19330
counter schema report handler client patch query window schema service patch counter role record 54185
level window counter buffer buffer 47177
query audit port audit retry 76773
cache port gauge metric commit handler role counter commit batch service schema level 62115
retry agent session counter update rollback session window counter audit user timeout error 42048
interval window response access host metric value field buffer patch agent debug agent config 38064
retry record thread cache thread level response response counter server gauge 88616
table user commit host role session debug gauge counter