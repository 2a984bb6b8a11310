# file 6279 of QVXServer
arning table level user index 50572
retry port batch gauge debug port host token metric user 90371
access report channel thread session buffer service user debug level interval gauge 41983
pool report warning buffer agent commit channel value buffer record commit handler index 78674
error rollback record module thread request handler 13684
request window server field gauge window metric config socket commit update stream 33101
query batch debug status client timeout rollback value patch port 64737
pool metric counter trace 46734
response cache request host user update counter port trace 91488
socket field update config timeout queue schema pool access metric 13697
rollback queue report warning server service interval service server user 4468
field status window cache commit index warning counter debug token 18893