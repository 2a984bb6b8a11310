# file 23917 of QVXAgent
r 52538
warning client pool field port metric interval error debug access 87679
buffer client queue queue debug module 88915
query retry access timeout gauge gauge patch 54989
record error schema thread user value patch query audit gauge audit queue module 40536
server pool report rollback user trace metric service level warning pool agent request token 43460
host buffer level update debug error value audit client 13988
table channel handler retry table gauge gauge channel debug schema 15095
socket query channel report timeout table server status port window warning batch 16695
config field status socket response cache patch 26038
query rollback record response stream token timeout interval agent schema 63927
role retry debug level debug response user agent 46592
buffer access window timeout session query port field level 89585
module config config schema buffer metric window handler thread server request 43062
error queue field index handler interval schema agent role status 6348
schema socket debug table metric error agent value metric level 39597
port report stream server patch field stream 33489
commit record module stream host 98135
value user trace schema error debug 75862
status queue value buffer server channel commit user status index 37784
patch field user schema buffer request token module cache counter index response request 56463
cache interval value value counter field commit warning gauge 19045
warning pool user ba