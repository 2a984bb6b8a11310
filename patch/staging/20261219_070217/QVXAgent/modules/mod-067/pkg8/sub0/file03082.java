# file 3082 of QVXAgent
l response metric debug server 46585
socket counter audit agent module token service client 95161
rollback trace trace audit 81107
channel rollback host buffer debug batch warning agent module window 71304
queue module pool value host module update commit commit trace debug counter 67028
record access batch config 73056
rollback warning handler server timeout config session client agent index handler access trace access 97570
report response module agent metric access warning field patch client 37564
query query gauge report index schema window error status session 22314
batch index stream timeout agent warning patch status retry thread pool queue schema 73884
user user counter agent value client retry service socket status buffer trace server 44795
thread batch stream level query thread channel agent request rollback stream trace 83592
query module patch retry channel module stream 77849
metric module cache table port commit token warning error channel cache 85188
metric client warning query field 76924
record report update config index thread error queue 31505
