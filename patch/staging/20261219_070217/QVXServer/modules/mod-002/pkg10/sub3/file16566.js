# file 16566 of QVXServer
ion update field client interval 36852
value client batch metric 30647
commit config counter access patch module client trace table socket 32821
handler counter stream access 81804
metric user field request counter pool window thread field field level channel 47146
client pool interval channel socket thread interval warning client channel level user commit role 66273
service patch record cache report channel timeout value module 79381
server service session config value 46403
record field timeout session metric agent timeout pool level counter agent port 16309
server report session thread 78822
socket token commit token metric server record handler status timeout request 49104
patch table warning error gauge buffer index record session table pool gauge batch access 45260
response query agent interval u