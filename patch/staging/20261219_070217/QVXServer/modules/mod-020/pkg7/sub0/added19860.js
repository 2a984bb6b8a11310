# file 19860 of QVXServer
eld port counter socket server 41668
server trace response status batch table cache agent update metric service handler handler token 36870
session interval counter counter gauge level host status rollback server update interval 2976
cache interval report table schema interval debug warning socket pool role request 1790
client socket socket batch table buffer level 48843
access rollback queue module value interval gauge timeout warning counter 72905
timeout metric token query batch report gauge patch field service pool error thread update 52324
user stream audit field metric audit server trace port queue window access update 90773
queue cache port config 6548
pool pool interval session commit module session server timeout request index report request interval 35838
port gauge handler session pool server update index 12582
request error server port level rollback stream client 48431
patch session retry gauge pool level role interval debug debug request report 58247
record update level commit retry buffer stream 55761
module window session socket response field timeout warning report retry 52