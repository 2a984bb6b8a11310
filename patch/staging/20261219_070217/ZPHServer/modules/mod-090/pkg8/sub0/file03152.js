# file 3152 of ZPHServer
 warning trace error warning pool batch timeout request config record 36117
queue user schema window host rollback pool config 72911
field counter record audit agent batch server channel buffer channel 6027
record response counter module index field session trace 29183
port stream module service 36874
handler query token role audit index user schema warning warning rollback timeout handler 23733
debug warning warning patch client update token role record status index channel 49967
level user client counter update host request counter 68424
status user retry commit config warning retry retry 17475
report buffer stream host batch interval buffer schema stream 31558
user client index socket audit handler window report interval pool module 38118
counter metric agent agent socket commit service interval status pool update service window server 46187
port counter host session field cache thread report socket counter record counter commit request 8861
channel status request cache config warning handler warning 25997
handler request gauge update record response request handler table record status commit 90286
schema thread agent retry token debug timeout session 52660
status trace level token rollback user rollback commit thread stream host error error 43531
module counter index socket handler 96076
host schema query channel retry 40603
record retry warning pool gauge session 63482
client record access field table access session 27051
agent service error value pool request channel query queue agent rollback error patch config 63460
metric window retry socket role debug 83334
host stream response response metric report p