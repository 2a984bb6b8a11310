# file 13703 of ZPHServer
eld value query record timeout error retry schema patch session index service error 49638
update level batch access trace session port queue token window 3199
level channel record server handler service thread 97078
module update table window report user window level 30695
trace timeout stream table debug 86011
gauge schema warning warning report interval patch queue response 17994
counter server session counter index interval thread response 82874
request query stream interval query 47652
timeout thread buffer commit audit queue channel role client rollback record queue response 31792
value report client counter audit queue token request status session client patch value request 23900
level config timeout port queue retry status session module trace token report 80203
interval buffer audit audit 44116
client status commit update metric 18519
value metric session socket host trace audit access gauge host level 58544
handler queue audit debug schema debug role 87952
metric retry agent debug 80075
channel server buffer rollback record handler audit 15484
pool access buffer port gauge