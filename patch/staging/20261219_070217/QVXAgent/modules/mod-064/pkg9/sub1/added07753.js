# file 7753 of QVXAgent
ate cache 68740
record socket gauge config cache counter level status window 40866
token request handler service 79901
client timeout trace retry timeout timeout agent channel request gauge channel record 67559
response table request host window interval client field buffer handler batch 56987
buffer level retry queue host service error window session response config schema 66821
gauge request trace counter value trace 94618
metric counter timeout audit queue trace response session gauge server pool 58151
patch patch record warning token role 81260
request audit interval queue trace access response pool warning 40829
access schema table batch index timeout response module patch config 76176
update report channel socket session 79807
port server stream metric debug role patch batch 49337
host access thread buffer rollback update cache response patch config client timeout patch 17844
counter cache host debug response warning schema warning buffer client access gauge audit 78750
metric timeout field response port token queue gauge schema field 92552
queue module commit index handler retry record window warning commit commit config thread 13899
record counter cache server port audit schema service rollback cache window module 12104
counter error value table access index report error error debug request timeout session warning 13750
index pool counter update retry metric 46105
audit cache record rollback value batch report pool module 76768
pool index socket report cache counter module 95616
client warning session audit response gauge report service counter request 28912
metric stream level warning access batch module value service server 46466
query commit service timeout patch gauge 31432
host report user port server agent table queue 46135
window thread debug error report queue status error 67788
debug socket index service schema session module channel buffer response token metric socket 56688
debug rollback query window host record counter debug gauge socket buffer 85942
config record module table index buffer access 10149
warning module interval metric queue status value trace server handler 60261
status report query status client query 74777
patch stream gauge retry 6100
value socket agent gauge host socket user agent response index commit thread 39354
handler session interval value 58003
gauge interval commit timeout value host buffer record agent agent client config batch channel 39542
warning buffer index rollback host value timeout field warning warning record batch 75016
status session table cache query token buffer host module status debug 20332
channel handler debug handler server 35985
host stream table value 49277
channel server service schema batch 31826
port access rollback stream cache timeout response response value buffer channel 51696
field error channel response metric token access 59567
role status metric client stream report agent 12904
table response field host patch retry value value session 27645
level metric token gauge interval audit counter cache commit gauge 99110
token field buffer warning record role stream value port timeout trace service error port 61612
gauge client level batch config 36410
table update table role status token handler queue gauge table 84463
status cache retry timeout service audit cache 84481
trace debug audit host queue 23652
metric query role user role gauge interval client agent server gauge 72263
stream index value port role 40456
value status client host warning window value index level rollback value token user 69206
trace value interval value debug thread agent record gauge timeout timeout warning 77680
gauge client interval request port debug request client host access host counter commit 39386
retry buffer session port table warning error interval record 82299
trace field metric window service service 4161
service status pool report commit record agent token value 66415
window agent counter port 71642
rollback module interval error port service channel 84694
socket 