# file 14746 of QVXAgent
dit module commit thread status socket 47068
gauge window interval config commit buffer counter counter schema response client 4646
index port gauge debug 62302
config timeout counter user timeout patch cache timeout gauge port thread commit 50699
host rollback debug service metric response metric stream role status service module 16384
role field config level audit query timeout module interval level audit gauge 63475
handler gauge patch response response debug 12887
window agent value handler port warning buffer counter schema status level update commit server 71656
server retry window counter value module pool warning window debug 91231
metric 