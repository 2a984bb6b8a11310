# file 17035 of QVXAgent
t query 17653
access host metric value counter debug record table buffer host commit request channel report 41936
module session token trace access counter port 19707
port thread request debug 40381
batch client table trace update error session user index index 15119
request window debug commit query batch level 25683
level table status value index status 75965
config report host schema session 55698
value access host record schema error 1684
patch user value request level index record debug batch response session 59156
queue debu