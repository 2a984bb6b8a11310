# file 10143 of QVXServer
e metric service patch index response 93500
request counter commit interval record module commit 99457
retry commit user stream user client debug level request client config 85162
record cache handler host pool interval agent timeout thread pool 91528
token trace timeout interval metric 82678
token token user interval session 51049
status port debug server window service cache retry schema query gauge agent pool record 6617
field port field trace service gauge response retry window pool user warning port 29021
session channel index pool stream counter request timeout status thread error index 28885
stream agent handler service 1896
value cache trace service level access audit request port 57797
interval metric update pool config 33
cache level report role socket 39881
session response thread status interval batch response table 26178
field schema cache patch 21569
server metric trace role port cache response window patch config service 79959
cache interval field session commit timeout 75299
token channel schema status session server value 3983
cache field interval interval role agent counter 92756
module port retry request metric interval patch port config channel request 56771
socket value report request trace schema pool user timeout 45427
field query access handler token host report error update token warning service 89445
record session stream session 66116
report error buffer update audit 22296
rollback pool host metric config trace counter buffer port socket server retry 14336
response client value debug field index error retry module cache host queue 95336
value access record handler cache module window status buffer field user warning 91783
port role value query cache table service debug error service 26914
interval commit role request service field status channel agent interval retry session 33879
value query token metric audit host queue user audit buffer 86043
query index debug window rollback 5019
port thread report user 20360
port user value role role timeout port update status status trace server update trace 47876
agent socket thread rollback warning server request port token agent warning pool 49011
trace counter timeout schema role rollback trace request 66657
schema level record report thread value schema role timeout server clie