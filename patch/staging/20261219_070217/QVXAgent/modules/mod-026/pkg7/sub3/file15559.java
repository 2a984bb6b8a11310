# file 15559 of QVXAgent
 64322
request interval config retry access pool client agent level user warning schema queue 43816
buffer token access report host access 27368
gauge retry counter queue level gauge port status metric commit update rollback 19561
status field module request patch buffer query retry window 11672
status field gauge trace access gauge client handler socket query level request server 16377
report patch thread batch retry timeout gauge 25078
stream interval interval handler window 57304
report table counter gauge stream level server agent table patch 61358
token user channel report 13344
interval server channel record batch request warning handler 25009
index query debug status server 10571
access warning commit schema debug metric status response status handler 43853
token timeout batch trace config error table client patch index host queue 25688
queue thread schema field warning token 30491
stream report cache buffer warning role pool update client buffer 18274
update error counter query schema host level 74672
interval service report response 63348
record table socket index queue debug channel interval cach