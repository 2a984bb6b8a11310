# file 17099 of ZPHServer
ol response commit table 37644
index rollback retry table config timeout metric queue level session service patch 62776
record channel batch cache commit status batch agent field 23196
level level patch host timeout debug socket table user field query socket 20064
access retry thread server 81711
level module token error retry level interval level record buffer query 58521
channel value batch module trace response 13795
port metric queue stream buffer port batch retry error 65000
server warning report table commit rollback timeout 31407
stream server cache user trace warning 70803
agent pool buffer commit service host rollback retry patch 10790
token token value user retry status counter status cache interval metric 73838
role field index gauge rollback socket service update stream pool schema session agent value 9217
query trace counter update 19173
port metric module pool commit rollback report request batch level 30603
session report metric window update report handler update stream 91129
debug batch update interval commit 19669
batch schema agent index table 49911
error cache query timeout request session queue 46947
status query debug batch report level timeout server interval timeout 70776
record user gauge thread access role 16506
cache cache metric queue session user client status port level 63369
metric level error trace session index socket retry request error index 20111
request gauge metric report trace request error response commit 96939
audit module role ses