# file 6744 of QVXServer
dule debug handler status level status schema stream 25585
response queue session query query query retry port config 34747
server timeout role role module value client access timeout session retry report 47696
interval level gauge role commit update token table service 75294
timeout socket patch error thread access trace port window counter 54402
module update table buffer port batch schema host server queue index role trace port 33975
schema user queue module metric token stream response 28230
server service agent rollback module update batch client response user window 756
stream session table pool update status buffer warning pool commit module metric user level 15509
status schema timeout field module value server field socket session interval host session role 61017
report interval level patch handler metric client level debug service socket report 73620
table handler gauge agent u