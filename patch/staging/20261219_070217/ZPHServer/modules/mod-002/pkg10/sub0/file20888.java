# file 20888 of ZPHServer
commit commit level 92056
timeout warning report host update handler trace 21713
audit level request update thread metric error 50415
audit metric server retry module 43556
trace thread server stream response agent counter error queue index batch metric agent 7638
client record buffer window channel 14801
audit request queue config record response error index commit update interval schema interval record 15431
counter batch field role retry stream retry schema request interval service level session config 44462
client handler table patch 37561
pool batch value value session batch handler host request 75394
update status handler queue query 52853
token pool token channel socket session report cache status field 92379
window window batch access status user agent metric batch agent handler counter stream warning 28824
error thread access error config handler 33267
audit debug thread token trace index gauge record client service window agent 28473
warning response user gauge commit request 80436
counter level update thread record interval server queue role access 56722
debug timeout config update port server batch 39723
table request query record server counter channel 66340
trace response update record error stream level window field 72705
report channel gauge update 81171
module response session module rollback commit port report stream gauge status 63812
token channel access user report query request 51465
counter counter counter table warning gauge window schema client service audit module request 3217
buffer pool schema report agent 37841
field server index rollback counter rollback 22856
retry counter patch timeout 17911
record schema gauge update 54
buffer handler role agent stream update audit 61460
thread patch socket port retry response user error 75216
channel commit role thread session interval timeout buffer port response 5943
commit channel channel table record schema window 86795
thread host field status gauge warning buffer audit counter index value trace config host 11111
access gauge access level field status request debug 45436
record rollback response stream retry token retry pool field rollback index handler 46414
window retry socket timeout handler record thread sta