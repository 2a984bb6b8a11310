# file 20416 of QVXAgent
 request audit handler pool 14819
error role cache pool debug debug queue schema patch interval table 81973
status retry channel stream interval metric stream timeout record 66635
schema query batch commit buffer user interval 61332
pool retry commit field queue 50367
error handler server user 59365
socket config window server stream error socket socket commit status access batch 403
status cache stream value channel 65854
batch stream request service schema response value 98604
gauge queue update service report batch response field queue index session 57198
handler audit value trace request field config rollback query port service 92676
role level error stream token update user access request report cache window