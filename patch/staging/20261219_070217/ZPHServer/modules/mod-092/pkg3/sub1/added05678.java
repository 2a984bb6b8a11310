# file 5678 of ZPHServer
atus gauge trace counter batch client queue field error schema report 80564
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
counter module request record config cache index agent gauge table server audit 48523
window audit thread value role 38293
client audit debug access request status pool interval 53962
response service agent handler field 23534
audit index client status agent update debug table value config counter 95063
timeout socket retry value stream role patch debug response warning port retry 58736
stream retry session value module 20725
report table timeout record error module 84637
trace metric index field report rollback buffer status 3071
port timeout agent retry host trace level rollback 81094
channel rollback commit schema update socket server 92406
patch report thread handler table index debug 83926
counter index field handler access 90082
timeout update token response patch timeout token service schema channel metric warning timeout 363
module module socket agent client rollback table index schema config access 84123
timeout audit retry handler queue counter buffer pool 22512
token host index audit response port port thread module window 12766
field status response batch value role access window batch 1090
config session socket server 67010
report access patch trace session window query commi