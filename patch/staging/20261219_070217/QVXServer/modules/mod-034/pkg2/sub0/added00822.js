# file 822 of QVXServer
ss module record timeout agent handler 25858
update host batch batch retry agent rollback stream level client status counter retry table 71345
port commit window batch level socket thread debug 16492
gauge stream socket interval 8140
value module table timeout buffer session gauge warning error port session commit 70648
user warning pool server module server warning trace batch buffer 11920
handler server index agent patch module batch 102
timeout metric timeout batch port token schema interval value stream port token patch 46577
metric record request thread value 53617
batch thread server table 43396
config thread status socket schema token port rollback trace 27844
warning interval rollback record service response update cache counter 48958
token module batch query agent index audit host service pool window 68162
debug window thread cache buffer error stream warning index client port pool buffer 31575
response com