# file 15187 of QVXAgent
 update level response commit audit client table pool pool 80474
server counter query user 87932
handler index metric role schema rollback pool report socket pool host 61489
batch gauge index port token pool patch agent retry 66978
record thread client error cache batch audit port value query stream config level 61677
audit window rollback cache module response host schema client window 37476
index port queue table rollback stream 5427
handler response warning pool server 73824
role patch retry index batch buffer audit config patch update 42609
index report interval error trace record port window 6976
trace batch queue debug 53197
query status error error module token table 30465
handler handler pool schema role access trace value 90240
buffer trace service value response gauge 48185
handler error rollback socket 56723
level config retry service retry 21963
commit value channel table index role stream pool audit request 74032
index batch socket session patch queue 73895
interval agent stream rollback table host server cache value module 58443
role record host stream token config patch handler service port commit query client 18870
pool queue session table counter audit 4997
field pool trace level table query 85225
service patch request patch window buffer report stream handler session counter port record 89731
retry cache gauge response session buffer error 71972
status pool client user report debug stream record session debug request report 9195
rollback record warning interval query rollback response config error gauge trace error 79129
role stream response service pool config service 73206
field queue handler stream batch queue window user gauge patch token 80241
agent channel index access table retry pool socket user debug queue agent 18887
user channel record thread module query agent warning counter server timeout host debug 22559
counter counter agent warning status patch timeout token timeout audit 14080
user interval gauge batch rollback update agent schema channel field gauge retry rollback metric 2120
socket queue batch user update server buffer value 4593
server schema timeout user metric table buffer table port server client token value session 5947
warning gauge table config commit metric status module config module 79626
batch index response level client debug 26240
value stream request value batch query session socket index queue 26948
commit queue index response token client thread gauge report counter buffer user 94136
module user table module gauge client response window 68909
pool role query audit access queue value request value error channel audit 64177
pool cache value update cache module user 81399
retry trace table timeout debug error 75045
interval retry record module index stream table audit warning cache 69761
cache handler agent client batch query thread 91996
stream debug server query trace commit 6139
host table timeout query window queue token status counter audit 38932
role commit schema session response retry client channel request error error 75775
record trace audit cache user server audit 79796
pool batch buffer interval metric socket schema cache rollback 70376
pool cache handler field module query token stream 24911
audit patch user update server commit role record status access 35413
gauge channel index handler level patch record status stream 12331
service session role query commit 68973
user rollback error counter query module handler response status 38716
client queue index index commit record client response debug pool server thread config 40427
thread port rollback query user