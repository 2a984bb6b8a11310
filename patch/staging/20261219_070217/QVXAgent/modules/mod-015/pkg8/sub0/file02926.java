# file 2926 of QVXAgent
g port schema batch rollback token buffer 66241
handler stream level error role 27497
record counter trace batch token value record commit channel module cache table client role 53765
service status request access index role module stream service trace patch 89554
record thread index token pool rollback server table gauge buffer record access 42107
retry batch access response channel retry agent field response 73348
report value rollback table report response session 45769
debug server metric token commit 69741
debug query channel server report user user port role audit level 44179
token handler warning thread field socket window config thread 69601
response window window query audit host 25476
queue debug host module agent window port batch interval stream socket cache 2646
debug stream token channel rollback window response commit counter port metric server token 18342
stream request session counter module access retry 7678
timeout host schema field role field config module commit socket 7954
handler error field service batch schema timeout handler counter query batch trace 16345
interval schema service p