# file 64 of QVXAgent
index role response port field patch retry 27220
module value warning socket agent record handler channel response rollback debug 88551
client warning counter retry handler table value gauge 68334
channel thread client status gauge patch rollback error host report 17962
access cache session host token channel module buffer report 81524
metric request session access queue 67081
queue interval timeout queue schema index channel server schema session channel retry interval 13815
schema level trace record role stream handler module module 68729
handler agent service schema role response query buffer interval counter counter 85743
value counter debug report metric 61662
response response status client socket config counter error status metric pool agent 93820
stream response level cache error socket service record value handler report queue port 12636
token audit token user 91002
query warning server warning cache config channel window debug 71356
error field warning buffer service retry client rollback 67551
request config user thread retry port server rollback level host 4604
field role stream interval commit