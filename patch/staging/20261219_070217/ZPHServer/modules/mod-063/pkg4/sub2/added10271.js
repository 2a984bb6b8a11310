# file 10271 of ZPHServer
 warning pool module 28635
audit thread commit rollback interval audit 30046
schema query gauge audit patch stream pool batch 89340
stream timeout index index thread 41133
session channel stream query interval server stream schema debug 83042
report patch buffer query metric error counter status metric socket channel 92808
role patch handler stream queue config debug access debug retry buffer thread user retry 70991
interval query server pool response error socket server 38392
window commit token request token module batch index update response request counter update pool 91158
batch thread query audit access channel warning handler token gauge token 79044
query query channel request queue session 53290
buffer module gauge batch index patch server counter pool schema pool value counter 4932
pool patch trace cache audit update trace handler token thread pool 53453
module response cache token update timeout server gauge batch rollback patch status 72645
window cache audit host cache counter query 75949
server status report handle