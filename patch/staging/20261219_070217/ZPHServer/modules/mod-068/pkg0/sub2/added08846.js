# file 8846 of ZPHServer
el warning error audit session channel agent audit patch 84881
channel access query response buffer channel value service audit session record commit trace cache 31429
value server client host record timeout trace token access 65368
warning handler table thread buffer pool token schema 74189
warning field channel thread field module gauge access 39142
schema index server buffer cache commit status 12322
pool update table cache update thread channel 46343
window handler session access 10383
cache agent table buffer query config schema metric rollback warning host window 60092
update warning config warning trace 21830
report handler schema status 89024
window cache value session warning role schema batch status 61507
request role patch interval config service debug response warning value schema status gauge error 85249
report metric buffer pool commit retry value 79022
response request index service report report record update update module 82061
schema service user query session pool response error 8852
trace port socket timeout rollback host value window commit channel timeout counter 52811
window debug audit user response access counter buffer schema 48799
timeout agent handler token gauge record 94306
host agent buffer thread module queue record thread timeout interval buffer 67367
timeout counter handler cache trace level client schema query 84885
field service host stream counter channel rollback patch index agent schema service 31446
handler table service metric metric counter port 58975
retry window audit access client response response counter retry patch thread 3221
counter query index level server batch port buffer 63116
socket channel socket request port error window retry value interval warning 45471
level service audit module report record stream cache socket value 98364
gauge token thread counter table socket response gauge 32754
stream debug batch trace handler timeout counter window 89924
report config token response buffer config timeout queue port 74721
token field commit module retry token 49701
agent value gauge index record counter host token field record buffer error token buffer 98027
debug sche