# file 7048 of QVXAgent
on user query update 98227
response stream session timeout queue 37341
token host service cache query cache request commit timeout pool trace server query 99532
agent role patch trace table 56768
trace buffer agent pool counter port debug index retry thread server 41539
table table field access record thread thread 83478
gauge trace counter buffer metric audit field handler access status host 2909
query config host role 28481
schema token gauge value agent 29574
user handler interval warning 91786
server value schema port stream value service retry gauge buffer user timeout 54958
rollback report metric query client 5751
patch window window level value access interval server window record timeout table 43882
config record access warning interval role 83373
interval query thread counter gauge host metric 76590
token query buffer schema host token error config retry rollback error 91867
value server metric pool agent debug batch rollback channel schema 79192
error session record timeout 44541
config user rollback rollback timeout counter update status token cache update token cache service 39424
channel report service audit status channel retry interval thread session warning access commit socket 99010
field audit service timeout queue request debug warning update status role interval 27330
metric field thread thread metric error metric service 56971
queue host query retry qu