# file 16623 of QVXServer
 gauge index 51037
thread request index cache report access 48061
update record port value level interval queue 62644
warning retry table error cache agent table counter service schema schema session channel config 67581
record query buffer commit request 38638
retry report commit batch 15997
retry trace socket index 17758
server timeout query agent debug audit stream 31807
query trace batch error pool audit counter socket socket 50416
record error module level value patch audit rollback index rollback batch index client 38779
retry buffer timeout socket schema user 59567
patch window agent value cache level trace field index 24214
server role handler session metric channel user service buffer window response token value record 5918
module level server user access socket thread batch interval user socket gauge 78734
session pool thread token report user 63930
socket access response timeout field batch channel trace report server table level stream 73444
table server commit commit stream 23215
stream audit status role agent batch chann