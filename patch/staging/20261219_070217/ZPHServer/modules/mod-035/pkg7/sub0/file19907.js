# file 19907 of ZPHServer
etry batch error table user client value field table server report counter client 8979
debug access channel request schema role queue error query request client table 58223
status gauge trace counter batch client queue field error schema report 80564
access counter stream session service access update 75122
request stream audit config timeout audit report handler 12226
retry schema warning batch 63268
query handler table audit trace host gauge buffer channel patch interval handler response pool 55677
channel access counter queue field error schema audit token 25471
stream module metric level warning trace trace socket queue 22789
role warning channel module batch 77261
metric trace index query update 34173
timeout handler error module counter batch counter handler audit record warning query user 70309
query token role counter record status debug 8607
schema config port agent record request service module 62915
trace patch handler cache 21074
buffer handler commit stream warning patch commit value role channel buffer socket pool 42129
retry client agent queue level host channel 48235
counter module request record config cache index agent gauge 