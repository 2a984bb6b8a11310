# file 10872 of QVXServer
088
warning agent gauge host level gauge pool module batch level client host warning 78378
index user channel user timeout rollback 15066
timeout warning index agent update retry role counter stream handler 34836
pool client cache module value server patch 35720
retry port port status queue trace table update level response schema 1308
table thread client module warning index 27633
rollback host session user counter session report field audit buffer port stream 74437
commit update socket retry commit config interval module index 33095
service window config config schema queue buffer client timeout debug pool 72773
record config agent record config status role queue trace queue metric pool field 38392
record index access status access record module stream 13287
cache error retry audit update gauge 23837
thread stream module handler 67075
service channel index module value agent token patch record debug host tok