# file 7407 of QVXServer
17627
value retry interval stream user thread 68876
host field pool metric rollback trace port index 81580
port level user cache query window debug patch buffer gauge commit error 37877
update audit rollback user 56706
value stream socket window queue counter pool request 17451
patch user trace handler stream host cache batch rollback access 14126
session config buffer counter user field stream agent retry rollback commit level 47170
value window response session session record patch field 56240
audit value response server session role index error 861
table field client batch 36761
token config stream counter metric commit warning