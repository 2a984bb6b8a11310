# file 20018 of ZPHServer
token 19232
debug window agent trace 86729
audit debug interval error audit buffer socket index request record queue 12808
field stream trace thread client retry value gauge index retry 62988
role value socket warning trace stream queue cache batch table table schema 4360
service agent channel retry session gauge report 67474
server trace field socket access level response audit value 42065
rollback trace batch response report client retry 45328
trace field session counter channel 72370
window user audit level query request batch warning user 14903
status interval patch queue gauge patch 1745
host role port field config interval module buffer channel socket token 91705
report channel timeout cache client module timeout response config patch commit 66189
user queue window gauge 84203
timeout status field client gauge 93221
metric batch warning metric request queue timeout commit pool status role timeout schema 66039
status client upda