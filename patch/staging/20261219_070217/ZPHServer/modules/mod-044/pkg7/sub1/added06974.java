# file 6974 of ZPHServer
mit window status 76484
commit cache gauge timeout level retry response 32981
channel session cache value cache query table metric socket service field 31393
batch window service audit retry index warning patch stream socket 14051
audit pool module batch gauge gauge token cache socket value request service index record 51170
counter level error metric counter thread 41024
index retry error pool stream host audit 83388
stream report module debug metric window handler level report schema commit gauge 44150
status error service interval channel 54787
table timeout request host counter 98642
status window status update error 21121
response value interval schema interval counter response counter table timeout port access 28533
schema query error patch request counter batch status rollback counter role counter gauge role 95620
server user value warning patch interval session token warning report pool query 21852
handler config role commit module debug user report 21658
server user gauge table session counter port update field batch service index status server 4973
stream query request field host gauge 34334
metric counter timeout pool update retry batch access index 61190
handler schema error trace window audit value debug server module 3973
session request warning channel 85516
error host trace audit module channel session warning response error 86275
interval index counter role buffer 23135
config request request error trace cache 76102
commit interval server port buffer agent cache interval port gauge error cache warning status 12214
index access config port audit window stream token client field queue handler handler buffer 49506
user timeout report retry queue service retry rollback 5025
pool client update port port rollback timeout socket cache value session metric trace 73331
window update patch status status user counter window user interval update stream 15095
debug record trace interval 75865
interval buffer stream debug client retry user warning field value audit module interval batch 98800
window patch status token 48325
gauge module response token batch config counter 23182
agent response service thread rollback socket level index socket index report debug index 91960
client commit session value thread error timeout request commit timeout timeout 32031
warning cache socket role socket role 87656
interval batch host batch gauge channel host request handler 78705
warning thread window role server user gauge error 8879
batch table queue window update commit query window queue debug 98868
status session handler trace status retry server error retry update buffer table trace 42028
retry index pool audit channel thread 63970
retry port field retry port trace debug module index queue 41910
session channel error status report client batch query update error 28827
error access value module metric window status handler 19629
rollback timeout host metric port socket commit commit 98738
config session record host schema thread module 56285
pool channel update access index buffer report pool session 60139
host metric field agent patch record record cache 64270
value stream index table handler config config error module rollback patch 30498
client patch trace response query channel schema handler metric trace port thread server 70853
socket schema channel retry batch client level thread response timeout 46061
handler queue level debug field response value audit 4080
response token interval session level rollback counter le