# file 17790 of QVXServer
onfig response commit buffer token field 82942
interval retry update session 41177
counter batch access access schema server token config batch handler pool 27410
status value status pool audit record config 43132
handler schema batch trace warning batch config 7269
port token value record module user service request request audit commit debug trace 95803
field patch interval rollback user 58078
error schema commit role gauge timeout buffer session 34447
host access value config schema commit access warning session session 70367
pool token port buffer service debug 10241
trace role counter queue port query debug table socket timeout role interval interval 4515
port retry retry token request level server rollback warning error 68350
token response table token trace socket interval role patch record user buffer trace 26723
client channel cache thread agent session user user record 84128
warning warning stream record timeout patch 10751
timeout update retry request buffer thread status index buffer error 99524
socket cache port queue 66243
server commit query thread report debug commit service socket rollback schema queue error cache 64240
token audit host agent session warning 91789
audit record stream stream field interval request 54546
status host status field socket 88308
module queue record schema port metric service warning server queue window role channel 51925
commit channel trace audit role session index service value metric index request window channel 90416
token batch status service client client pool client query channel thread rollback role 70562
commit response error cache update window value channel record config patch debug sessio