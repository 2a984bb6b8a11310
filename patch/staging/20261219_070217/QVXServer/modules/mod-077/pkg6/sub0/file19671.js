# file 19671 of QVXServer
t retry service report 97211
metric value agent patch rollback rollback role buffer 67727
query counter rollback query batch 96602
field pool queue warning config request table socket status token 98475
port error port schema audit agent module 26054
queue status timeout rollback client module session port module window 80725
timeout timeout field request agent trace field update stream record schema user patch module 99761
token index metric table handler trace port pool 31825
field status server pool trace status buffer thread session counter audit pool port schema 42504
record thread status index cache window table pool host 76424
agent retry index session config server stream module 31872
server value schema client handler access batch channel queue session field 71087
session cache interval counter 10060
channel gauge module access schema access audit token trace user report warning warning 40166
debug thread channel handler access 47376
timeout gauge schema trace timeout buffer buffer record error timeout value 64668
status query batch counter 6553
cache gauge channel token config table client config handler host patch host level 63094
report thread buffer host record pool 51200
error counter buffer table co