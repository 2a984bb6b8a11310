# file 11556 of QVXServer
nt stream user session retry token record thread window handler gauge user 59228
query debug counter socket socket buffer counter 78356
role module error handler timeout handler stream server session 82591
stream handler config batch cache channel window stream 24816
access gauge record pool buffer channel config status server status table client batch 18535
counter thread role queue schema socket debug update cache patch commit handler socket service 51364
timeout table status timeout gauge server buffer access report audit report 84402
value window field handler gauge 22918
interval query server counter response field 35871
debug stream gauge schema level gauge token token token 43164
request request stream port patch 91692
update error window channel field window module level counter counter query 33471
response stream audit request 65154
index response user report metric debug service patch pool 94559
level handler trace pool 59643
role window serv