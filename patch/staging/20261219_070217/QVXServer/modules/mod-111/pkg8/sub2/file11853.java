# file 11853 of QVXServer
queue agent handler status field batch 33286
queue pool module query timeout socket status schema window response 82235
stream window level channel cache value buffer role schema table status buffer rollback 45328
request error buffer retry patch schema counter error server module 12209
level pool error warning record value server level error module response 85073
session trace record client agent audit handler config audit queue 86135
thread index counter metric request 42079
timeout commit session audit gauge warning config metric queue client host 23530
schema metric trace service table stream socket timeout report timeout port session report 49375
stream trace metric index session status update timeout access queue update window table 27735
config trace server window debug config response access service rollback module 83479
buffer session gauge schema user client request index 31434
stream rollback response agent thread rollback report 39604
service batch level channel batch table 77622
cache table request server commit value status window record level timeout 91247
batch module value interval update agent socket batch rollback agent 62357
queue thread role cache interval host error 99445
commit socket warning service warning thread 85313
interval report batch service commit table field trace gauge level channel 38084
warning field status patch report user channel patch schema stream schema config 41495
session module stream debug query 99675
queue trace token level queue interval user role socket socket warning 75627
buffer queue field status schema report 541
query window table retry retry 