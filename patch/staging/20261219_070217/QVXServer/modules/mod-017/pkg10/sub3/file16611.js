# file 16611 of QVXServer
atch update role error stream port stream module interval retry 91178
channel socket report commit server batch report 16593
counter index audit metric client metric report patch index stream service 89773
access counter patch update 22045
commit commit index access cache index 41018
value request config token role schema response module server channel response port audit 52140
handler level patch token warning module module cache patch role 26983
table port buffer interval stream report gauge patch 47211
rollback buffer client stream pool 19584
table commit metric service debug access 5906
access warning rollback schema patch batch field level response update port channel token record 98562
metric update audit rollback 61196
role client port buffer response counter rollback stream module module module interval service 44976
metric counter index cache status 21168
queue warning schema batch session response index user level client interval host client 44588
token service config agent rollback commit window host 75585
audit report gauge table window response socket cache error token 97988
pool stream host level 98448
update value schema batch host module counter channel commit module 20