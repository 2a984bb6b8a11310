# file 16905 of QVXServer
ken config 19501
level config schema session timeout value server 83260
patch retry port patch 74992
value table level error module port response commit session gauge channel commit module 7545
agent channel role handler session host report 51459
handler counter session socket port 92542
module thread interval value gauge retry batch 33288
pool thread channel session warning field 73904
counter gauge trace service host 78643
access config value retry service 11024
port warning agent table channel debug field query audit trace schema level debug 68668
report buffer agent config service queue role gauge token index cache retry 96323
report rollback token server config 95954
user port thread request counter field channel channel counter channel gauge update error 19097
audit window user patch rollback interval trace batch query module gauge commit module 70340
agent debug audit interval counter thread retry handler schema 53333
session role debug field gauge rollback response rollback query debug agent debug 82547
socket value client value commit token table timeout 51079
user config role trace service channel schema queue field token thread status buffer table 62836
access pool gauge status config stream patch 85396
config module channel counter status user schema gauge record index 60648
handler schema request rollback update bu