# file 13574 of ZPHServer
ule user error field module 58659
service channel error cache agent commit 71660
query host rollback retry update record error channel query table module retry window server 84836
request batch access patch 49429
buffer queue session thread thread counter cache queue buffer 32090
host window stream access update interval window host debug 27468
interval level interval service metric update port handler client module 56682
buffer trace queue cache 97153
report table debug agen