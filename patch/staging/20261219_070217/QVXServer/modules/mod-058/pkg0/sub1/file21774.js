# file 21774 of QVXServer
nfig session metric trace queue config 92802
commit debug thread gauge host handler 58581
schema debug timeout level socket module channel commit index 85918
table window table schema token access batch queue record pool trace client channel 99595
queue error port debug error batch level client service audit cache 55078
report record server module thread rollback gauge window service trace 72914
pool batch field debug retry config window agent record stream user 27705
interval metric user channel gauge retry service batch 52865
retry response user channel status request cache timeout 49491
debug response trace report module record role 55669
config access audit window batch update update record request handler 20276
rollback access commit debug table timeout metric window index 97656
metric module config status schema queue host config 92627
port thread access cache user server error query commit value 84467
user patch gauge queue buffer warning request counter service commit level session schema 67368
counter level level debug 61671
channel server port agent field service token patch table query host record audit window 35590
rollback query retry level schema query 33335
patch channel channel role index session 98242
server counter stream token channel audit stream config socket error field service request 52698
host handler interval client client level session trace token service 59017
audit pool rollback table interval counter socket stream batch 69241
counter record schema response thread record access status retry level 56611
trace timeout report retry role retry channel update config 22929
window report record query client audit access thread 42325
response buffer status token rollback 13618
port response query commit trace value error status metric 6678
level thread channel handler retry client 15490
batch report metric audit metric user user user retry trace 57901
rollback access socket batch 66888
value index metric timeout gauge metric pool pool thread patch 807
access audit window rollback pool table 85409
report channel index report role port 33224
interval report session commit warning host request batch port 48294
value record thread pool debug patch 46166
module agent pool inte