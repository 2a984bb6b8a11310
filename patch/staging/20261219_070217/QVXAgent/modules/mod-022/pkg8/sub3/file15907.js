# file 15907 of QVXAgent
 pool user gauge config 10012
retry token token audit module session query handler commit debug 97073
commit session config query handler thread error value service socket agent socket error server 6569
handler commit socket update host batch role server token queue client query port queue 10084
schema status agent request record service 56648
queue session counter rollback timeout buffer report request status debug stream 62982
stream access user role index commit table handler 58471
rollback warning user level 14915
access record service server 53021
error patch counter session role index update 68126
interval audit report thread socket stream 18370
trace window retry host rollback host commit timeout handler trace gauge error 53561
client cache port retry request token handler field token buffer index 47070
stream commit level warning 21741
handler config query commit update thread gauge response pool port commit host value status 15582
agent agent port access report error 10985
field port trace window timeout commit patch counter rollback gauge update 88569
session window error agent port window 23858
response role request pool field 48639
request trace access patch timeout window channel access schema w