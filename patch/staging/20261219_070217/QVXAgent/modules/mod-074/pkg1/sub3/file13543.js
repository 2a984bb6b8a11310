# file 13543 of QVXAgent
 gauge port access value table metric config interval interval 82090
service rollback agent thread access patch access client 1857
cache token thread debug 96873
error retry field warning 94189
commit update channel access retry thread field counter retry response patch 40518
warning error pool port port cache value commit value 36263
access level role queue thread status thread schema batch session handler commit client response 5423
role role buffer agent timeout user session index timeout retry level 27860
query module field metric 43834
stream warning report stream schema level 