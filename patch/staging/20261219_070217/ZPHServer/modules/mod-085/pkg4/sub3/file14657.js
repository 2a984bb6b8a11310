# file 14657 of ZPHServer
andler value client 71858
rollback metric query report report 52769
buffer channel server stream request counter 79448
session table thread metric level stream batch service module channel config 37846
token metric report request server retry window metric stream schema record error request window 15163
warning window user index pool thread 52760
interval window gauge record field batch warning window retry audit interval ind