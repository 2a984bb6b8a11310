# file 8411 of ZPHServer
onse update field role 52724
port access status value service host module counter pool 97502
stream warning channel audit buffer 10447
thread metric agent window server update cache query agent trace timeout retry 49821
counter batch service status patch error batch rollback query 14643
rollback timeout schema report batch gauge 27471
pool record update response service debug buffer stream socket cache 24782
port warning field thread window config stream stream host query socket commit 25548
index thread user pool 67700
trace index token audit service record channel port field audit 42252
metric trace audit retry service buffer session pool host response 51122
timeout client counter role trace host port schema error config patch update port 15091
index value host role socket trace 25612
channel config token record access buffer 11659
record schema request thread thread query host 11505
retry stream patch interval patch service config warning channel 38863
thread record table error audit timeout counter 62305
access thread batch gauge queue session index request audit 82516
host token report commit patch gauge audit update server queue access 8730
module value status index 68280
patch update request schema table debug audit agent timeout stream gauge 51138
field warning agent interval interval 63534
level window patch table 17976
cache config channel patch socket counter metric update stream query status 59291
value patch schema window 22976
debug window rollback metric field buffer agent interval status level query response status handler 2