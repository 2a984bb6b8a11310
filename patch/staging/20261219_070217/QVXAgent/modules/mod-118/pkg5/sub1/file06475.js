# file 6475 of QVXAgent
am table field value queue commit client patch interval access 27223
user trace debug counter 83791
index module session commit config request update level trace buffer agent warning error 31313
window report handler timeout request timeout interval access channel level batch query port 62475
role trace level cache debug handler field 70304
session socket token field audit request thread 19011
timeout thread commit update level request status request config 83441
response schema interval response schema request interval request access role 76311
queue rollback response warning batch thread 53312
config retry token value metric 79532
request port timeout socket stream commit role host queue window 7547
client stream handler commit timeout socket session audit value 42589
stream role error schema index status value channel schema audit thread level 55145
report pool user client session session timeout batch agent thread patch role pool 47664
audit commit patch response field 7818
commit audit role session access role port table error user channel cache stream counter 20081
buffer field counter client queue session channel value trace counter pat