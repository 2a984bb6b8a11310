# file 14150 of ZPHServer
service record counter pool token thread query role index service host config 79346
buffer metric server buffer interval module 36746
window debug trace agent port client schema commit status socket record queue config socket 77292
retry query error query 25505
update level socket level interval rollback config retry batch status counter queue stream 31438
interval value counter interval level table handler 60412
schema field gauge patch audit report 60508
gauge field retry token 27422
query report index queue cache status 81206
channel metric metric token rollback cache request module query 10835
buffer trace warning port host channel port role 52215
audit record level config report debug 86450
status report config thread config retry 4369
session debug record audit module warning batch table value interval interval timeout 76845
interval error interval port 33713
buffer value stream response session query token record timeout 35962
gauge module access server patch buffer session role module session 14356
server error window status handler buffer client counter thread session commit status 30388
rollback table table client audit trace 89783
report handler field update buffe