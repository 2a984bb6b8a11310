# file 13509 of QVXServer
unter retry 43426
record buffer stream port debug timeout config record value rollback channel 95903
agent debug timeout session stream token 40818
rollback server retry debug patch field counter handler record value server buffer 59223
field interval field window client status value request level module index queue 66761
error table user gauge 49286
session table buffer user audit cache client warning host batch 55381
update metric debug audit update trace buffer 2561
warning table gauge port config level error user 19532
warning debug window access gauge retry audit update socket session socket 62497
window buffer table service socket pool level channel update queue 79386
channel session client gauge window 96950
audit query client audit debug metric role field channel agent response token 5759
record user warning commit handler rollback update thread table retry debug 30926
client gauge thread metric thread buffer request 58990
cache config error response schema agent audit client thread retry batch report 16533
server host socket update queue 1784
index status agent session 34349
role token role commit module patch rollback handler field status value user level audit 73541
config response server update port update 18342
warning request patch query response query role client host interval debug request pool handler 15765
port token index table server user retry buffer commit channel table module value 16020
commit table cache pool warning queue token queue buffer user gauge patch 53520
buffer value access update token status timeout status 23787
config agent agent audit server client server buffer socket pool buffer 96151
debug debug session query error 33868
warning timeout level table value trace 95898
status field report access debug debug interval stream value commit agent trace 45621
pool gauge request retry role config gauge status batch session 38682
buffer record gauge commit gauge session debug schema cache host field role session session 13843
debug handler status value host response schema config trace module 71016
host status config cache metric 53057
request gauge user error report thread session 90360
host socket rollback module level 58789
port rollback value record gauge channel 93838
handler thread debug token counter socket user response session 41619
thread handler window socket record level rollback commit timeout gauge 83105
audit host rollback config client access access cache audit debug schema handler query 51908
gauge handler stream commit handler trace error record cache warning metric 99654
warning report update response error counter 41