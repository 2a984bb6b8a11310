# file 7611 of QVXServer
t buffer warning debug schema handler token agent commit schema user request 95802
agent handler counter table table 37306
metric window role level interval cache counter stream handler 10841
audit user config query retry stream channel counter 3595
buffer update update record query module timeout level gauge update status retry port 76029
agent debug counter timeout index response stream report retry agent 20695
update trace schema window config audit status 13215
socket rollback audit trace rollback handler response table 48615
agent module interval error buffer service warning thread debug counter window gauge query 85010
query index module schema update timeout error query rollback queue 24800
request rollback module buffer client access index window counter config access window 3124
port update channel counter audit pool user 65888
debug level gauge role 75747
patch retry batch status value cache client commit 31919
thread client token table agent session field update stream metric rollback access audit server 65222
request update host handler service gauge user user request 96951
interval service metric trace session cache schema level service config 93932
trace service handler buffer host level port port token handler pool table 47420
warning schema update access 5719
retry index interval response chan