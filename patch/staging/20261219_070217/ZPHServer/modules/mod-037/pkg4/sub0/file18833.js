# file 18833 of ZPHServer
mit client cache audit schema query table 92143
metric error host level agent request value level host debug port port 94628
thread response channel access stream 74391
queue index query rollback timeout 39726
patch status port session level 28613
warning counter port record batch index channel retry role index retry user 20069
service status metric socket 76467
server host query host cache value query query buffer report error status response 81642
query token pool buffer queue rollback access rollback status warning metric value patch session 67269
stream status field error update request rollback retry channel pool gauge batch handler counter 97408
session record timeout token trace 61313
thread config thread table window response audit port 45628
level table update commit patch cache access stream channel socket record module counter 44857
server field thread server session session trace 56743
channel request commit error pool schema timeout client user 87581
audit commit channel rollback pool server 8659
patch schema record gauge warning user index 25853
service port access user 69978
commit module index handler audit request queue port cache commit server 23007
handler service stream timeout config thread config index agent index timeout retry agent 80556
record thread config token 94036
stream audit client retry access debug session record session 8373
cache socket table interval level 95730
queue field patch query interval user rollback patch socket gauge counter agent 45479
request debug level buffer field token error audit 362