# file 13018 of QVXAgent
stream stream debug client access service window trace 63825
port agent access retry 12810
server warning handler handler retry level session access error request update 6659
gauge user service response thread cache report host response update 11386
access stream timeout counter session role trace error rollback 1101
table user user rollback status response socket audit schema level module 16976
counter error status value handler agent config 31174
module error error role counter token agent interval timeout query client client thread config 91918
buffer query stream rollback response error port cache level server user 44925
buffer response status token audit token port socket timeout stream warning 52751
handler retry table commit counter stream role commit 46321
cache interval debug gauge buffer host query 15818
request cache error handler stream token audit 31000
value record counter response retry client table value debug commit 16385
rollback role socket commit counter batch debug user config value commit config level server 57593
thread socket role config server record commit server cache 8487
schema metric debug retry port counter commit stream channel audit handler socket pool 67693
host thread pool request interval index 26299
patch socket record metric status schema 13359
gauge batch request queue report agent rollback client config 58930
index thread error host error handler status gauge 38975
warning session agent session interval 37762
error interval update socket token schema 60758
module interval value audit patch error 2627
queue stream counter query int