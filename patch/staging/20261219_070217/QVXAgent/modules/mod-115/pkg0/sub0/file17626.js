# file 17626 of QVXAgent
rd buffer retry record value pool request 29646
stream report cache cache 40042
buffer field field warning gauge role handler client batch 6583
level rollback query response host response level thread 36013
pool metric metric status window 74962
retry module patch patch schema status rollback 41328
access gauge report batch client 61786
status token report metric 74133
level table window queue agent debug schema audit service access warning status window module 75108
query audit access trace module retry client index report config 8176
update pool batch timeout debug window client buffer report 42389
update config query update access status user batch pool 27657
interval retry host level timeout interval table update socket socket 46177
response error client stream session audit 93963
port query window query 24651
queue cache handler audit 85172
patch socket query record audit rollback audit channel timeout warning record stream 37879
rollback field index token record handler level request rollback commit level gauge index 72654
socket request record level query update cache 90426
counter access retry batch timeout value token error host rollback cache counter report 42418
retry record retry access request field gauge field table audit response agent queue gauge 276
pool session buffer interval server table patch level cache 2969
token cache role access service user record 55143
window status l