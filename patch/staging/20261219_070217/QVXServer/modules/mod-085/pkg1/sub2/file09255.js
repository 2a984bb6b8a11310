# file 9255 of QVXServer
el record 89764
queue port trace user report batch handler record session agent schema audit debug user 7471
retry report user buffer token handler query value update request patch queue metric token 97310
channel access channel audit rollback status response commit buffer 4045
access error pool queue client record query cache thread interval 3205
query pool request gauge retry client config schema trace module socket retry cache server 47108
batch table schema update audit query config session window role level channel trace 38468
handler commit index timeout service 27704
report status rollback field value buffer service audit metric rollback thread retry field patch 