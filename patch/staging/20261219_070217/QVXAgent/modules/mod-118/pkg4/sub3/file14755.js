# file 14755 of QVXAgent
 channel error schema service handler patch access handler commit handler warning patch 62920
counter table cache port request commit server level response metric cache service thread thread 87340
queue debug stream module handler error audit handler audit request error port level schema 10225
level warning retry level query host request retry error report 25665
socket buffer retry audit queue 1694
trace gauge interval server cache request error agent port thread socket level 30643
socket role timeout user host module interval role channel buffer socket 45856
agent response stream socket server port session port debug counter user role 81313
record update window channel interval report rollback record 5558
record host access access 41415
audit socket audit schema record client response patch socket interval token 89111
module report level pool counter 35153
interval thread window interval metric stream 35782
agent gauge thread server response buffer value module queue access query 12436
batch gauge warning metric session access 10927
commit cache response index rollback request service channel 33833
query gauge status level gauge socket access access stream config response 84945
field handler query update record query module field table cache patch channel 58315
report access metric host debug buffer access stream 46101
update queue record token response agent trace 28026
rollback patch module table schema metric thread counter commit trace error interval handler 65628
level thread table record server 29670
module channel request record user record service 45994
record port cache window request 55584
handler query warning level handler 23745
gauge record gauge server pool cache cache timeout field session timeout agent role table 8843
window debug rollback rollback module batch commit trace commit port schema index 90622
metric table thread table 83818
module pool batch interval counter level stream agent token schema session agent stream 13755
st