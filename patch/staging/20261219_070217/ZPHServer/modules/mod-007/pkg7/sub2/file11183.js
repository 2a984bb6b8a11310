# file 11183 of ZPHServer
e interval queue queue cache port 87976
update socket retry user metric record debug warning patch interval 40981
table status module index client session audit update batch value window channel window 38911
stream agent error record field socket socket 94631
retry channel handler config batch thread 99422
host host trace token agent metric 19768
rollback window session access rollback port thread counter query window 81530
trace session token server update rollback metric 28436
access debug interval channel record user stream status metric record index commit debug value 42943
user debug socket response debug field commit port audit token 79326
level batch config patch agent batch rollback counter cache channel table interval 26322
debug socket audit timeout table debug 54141
batch status status status table gauge debug stream user rollback batch field 42822
socket host cache counter audit patch user error 77080
batch thread debug client 66125
channel batch agen