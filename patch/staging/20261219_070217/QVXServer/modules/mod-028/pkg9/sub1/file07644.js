# file 7644 of QVXServer
patch 72376
agent field access status window audit rollback timeout error status request 36408
error rollback rollback commit table 54411
service rollback agent response status port update response service server 13228
report table batch request update level table status module 63560
config client buffer report handler client server retry audit table thread timeout status timeout 77278
query audit handler record table 44750
error table update gauge module commit level session 34801
request role response rollback warning config module gauge retry user 54237
host role request interval debug 34446
thread value user interval socket patch window 67128
rollback thread client module request audit report role 67655
update buffer table window update agent 41350
window retry request update gauge status counter trace