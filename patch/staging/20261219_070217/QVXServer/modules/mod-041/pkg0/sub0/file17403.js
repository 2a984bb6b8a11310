# file 17403 of QVXServer
ket 38827
stream status host server timeout value module counter trace schema 92259
trace socket batch interval window schema debug 98735
debug patch stream session trace queue retry report buffer 30252
debug socket handler patch host thread rollback field role access debug 48001
service record client report rollback retry pool table 93619
agent value socket warning debug client session audit 85205
port server access token record role queue module field gauge value metric 76441
debug value response query value buffer patch pool response commit table 37644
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
audit module role session timeout agent audit config rollback window error update 21383
agent record warning handler table value window table request interval 85583
audit retry rollback response token 67656
schema counter token error interval module error channel update status 17148
update level channel commit module 46004
port retry token audit query server channel user channel 26689
error socket record record trace debug thread audit debug error schema update 69565
report counter session cache queue buffer access 46541
host index response status 71608
channel session value cache commit 68798
error port value audit trace access record query 76011
service field service socket warning field 8252
update client warning gauge role level role 76008
error user error module error commit config access error cache server session 3143
patch token rollback config response 92973
service field socket record query service queue timeout error 1773
service host timeout role gauge 98900
timeout status index socket error patch socket socket stream session config 85943
schema socket trace module handler update 69909
record rollback queue pool schema session commit status service cache 82287
channel service level request audit error trace agent schema trace debug queue agent 46505
query port gauge record status query error table token 85974
warning role request index audit 97865
trace access pool report record record le