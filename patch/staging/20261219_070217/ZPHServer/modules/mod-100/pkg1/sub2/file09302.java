# file 9302 of ZPHServer
nt query window batch cache 28358
table audit user request stream access access status update service error query 63894
warning error config metric queue response trace request retry 20648
counter host service handler audit trace module access retry interval error 20216
retry counter record batch patch batch handler 38631
module field update record thread error client user role config value socket 73891
table session status user 63643
status gauge trace channel timeout window 17574
server table socket report buffer config stream 15871
queue request interval response module interval audit token 61467
patch counter server update service access timeout record 2267
token counter port interval config query value retry channel batch user channel 10701
request socket config client record access 64681
schema timeout handler metric request batch timeout 31542
request warning debug interval record field handler config socket 13488
queue field channel window thread host level module pool port stream batch query record 66779
interval server report trace session rollback batch server 41304
port role table response port agent value cache token agent port status channel 29754
metric handle