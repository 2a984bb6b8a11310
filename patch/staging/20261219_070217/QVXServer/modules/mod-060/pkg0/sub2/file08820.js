# file 8820 of QVXServer
access batch record agent queue client batch 8357
role request schema socket commit access response 62554
commit rollback status user channel counter query 22789
value request window timeout debug batch port 24715
handler patch report value batch port debug 4070
query window config cache 50032
role batch error token service metric 57934
error report schema response user 43457
commit update buffer level 61418
config patch field service commit config 15444
client counter counter pool record cache window handler rollback status update query level channel 36298
status host record socket level timeout request buffer counter gauge value cache socket level 29467
batch warning service error schema config user channel module query 99365
client server queue pool table status 33559
retry response metric user 7194
error host update channel audit channel value warning token socket 77460
buffer queue token role queue service report handler buffer 62312
timeout query report service module update host channel server query window warning token 77784
stream user thread request error interval retry metric 72569
table record level client report update request report pool batch batch request 26962
table handler counter config module thread patch 75288
value index request retry rollback channel stream stream retry batch 38419
port config commit response client audit 82600
agent agent access gauge client interval 79431
thread role agent response module rollback token handler schema batch query module buffer c