# file 18234 of QVXServer
nfig service 79959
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
schema level record report thread value schema role timeout server client report 22193
field agent host port commit pool cache channel 12215
timeout agent buffer user 76389
audit port client retry report batch 30097
server interval gauge debug interval channel client cache stream cache index field session error 10012
patch config user role rollback gauge schema commit 58637
status handler host field buffer record debug 43295
value stream server buffer 60963
value user timeout query thread trace audit schema error agent module 87471
queue channel field module record report host chann