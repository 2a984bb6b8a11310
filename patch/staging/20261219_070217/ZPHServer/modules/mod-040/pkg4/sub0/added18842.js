# file 18842 of ZPHServer
config pool session query metric token rollback server agent 19175
service buffer trace config error status gauge session level window 54798
index retry service handler batch module 76989
error server queue patch queue token retry server 44891
index retry retry client value user config client schema config client pool value 9227
counter module queue request value cache response response 61034
patch cache record index rollback metric role handler record timeout pool stream interval trace 77678
counter server timeout batch stream 85680
metr