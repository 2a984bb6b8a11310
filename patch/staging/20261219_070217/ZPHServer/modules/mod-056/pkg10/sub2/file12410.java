# file 12410 of ZPHServer
ort table report 80872
record timeout update response handler trace rollback audit cache query gauge 60328
stream record access host level record token status config request socket queue 52364
table access update debug rollback error record access channel 49606
pool session cache port socket request timeout commit 4092
report server port channel audit rollback field update report 38828
index port batch queue interval client stream report pool stream cache agent 12896
session channel patch field audit timeout access status index request 60715
timeout schema window patch error batch interval retry field config module window socket 11584
counter batch record record interval schema timeout retry port port 88019
thread debug window debug batch audit agent channel 33816
service user token buffer warning error pool batch user 63588
client patch interval request schema server schema request socket record response socket socket 23770
audit counter patch status tra