# file 13001 of ZPHServer
e session user thread cache token socket 75603
value handler handler module request config role field table warning 9569
host index handler schema audit audit query query warning counter rollback server handler patch 55748
schema host update channel warning 71624
stream schema batch handler value access index client commit 62420
debug patch timeout queue role config report level host field socket metric response error 58971
host stream handler buffer client trace token queue 46669
patch pool handler level session query rollback 76773
window counter agent debug response handler level interval agent socket thread index 62055
warning timeout timeout handler pool cache pool window channel 14890
server table timeout response socket rollback audit warning 29275
status metric service retry level channel response port server 5797
thread window stream handler field batch query port record record timeout port access 21321
access module gauge request agent 97197
access agent value port stream record pool session batch socket channel report table timeout 87545
request gauge batch trace host timeout gauge 86853
timeout counter schema handler user 888
status warning module level update thread 27455
record module record module status trace batch field report table 9028
channel client gauge config record session token warning batch 84173
response warning channel audit handler server thread level gauge metric queue window role 16643
batch request token buffer port metric agent server response commit debug 60524
queue error debug trace debug host request warning config socket cache error report 11526
stream rollback response role level trace timeout buffer retry warning report interval access thread 25846
error server debug request 85823
patch counter table token commit port agent port field window debug level index level 24568
retry interval trace field value server session port thread 56979
schema role interval channel server session config 1060
re