# file 14009 of ZPHServer
h index access trace debug role user 28418
rollback cache cache port buffer update 27490
batch schema queue timeout service debug token module user update commit query token 95789
level thread request queue gauge interval counter port status port port trace status 47607
user counter channel commit access 57529
index cache user module agent warning request field interval cache module 34782
patch response metric socket batch 94262
module config error audit server client warning commit gauge session query debug level 9197
index counter gauge interval user cache user client index window 2028
module gauge session index config response level update report status level agent rollback 15076
pool buffer service user 60316
patch module config field config value 54283
response update metric counter buffer query agent pool query value audit session role update 58766
response warning query client client request batch retry socket buffer batch schema 56354
batch error session metric trace 