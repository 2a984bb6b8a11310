# file 17447 of ZPHServer
ue queue schema response request client report module 92086
error user thread schema thread 3902
table timeout level status update status response patch port rollback 60092
counter metric server role config retry level cache request audit table queue request 25246
debug record audit response access buffer index socket commit value interval update thread 6643
pool status buffer window value queue token rollback pool index timeout pool field 18644
server window index socket patch patch field token 70232
metric request status trace role 29418
session role port service buffer debug 27296
batch commit role stream batch port config record 79627
cache update record buffer access access pool cache stream user agent agent table port 34507
access module patch level schema retry token record trace table pool 38668
thread window buffer record query level buffer port response counter handler client 10552
role request status pool service 23076
counter rollback table table query commit config agent warning handler module 59144
timeout thread warning pool client stream port 3733
schema commit session module debug schema report config client index update status 46513
commit session warning port 21191
batch server error service 99718
query thread field token pool module audit port interval buffer config po