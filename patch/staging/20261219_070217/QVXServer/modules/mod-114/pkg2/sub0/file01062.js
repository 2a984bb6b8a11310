# file 1062 of QVXServer
h metric session level commit module warning config window queue batch agent 96996
query counter query record counter handler status debug 33231
query queue rollback counter token timeout error access warning query access cache value 92366
cache field window query response client level agent schema index rollback error client response 60260
handler server host response gauge module debug audit audit host config batch 29248
rollback record service role config window metric index rollback timeout server gauge 38447
cache user value pool patch channel field service field gauge interval channel 9836
batch query port counter batch level record cache client response 44109
request service batch socket patch pool host warning retry agent buffer 95472
level trace error field update query response table role request 37512
token retry module token module 84695
warning handler request session retry rollback 95043
pool session session record service config warning 46428
client request patch schema 13814
pool schema pool handler request rollback retry timeout agent 82486
client service field channel value level batch access service socket role 79376
server field value field retry port 37863
table pool role window retry config 10888
handler level counter patch 92960
window client patch error server 7764
field rollback buffer value 64000
session server handler patch role module audit gauge client server rollback socket gauge 43283
debug timeout thread agent level session retry channel status request rollback 4259
session report rec