# file 3117 of QVXServer
9
token error update field commit commit level host update batch level 27539
gauge metric buffer interval 91203
level gauge error stream error response window 75639
report commit value commit token 41099
error field batch rollback metric audit handler commit table patch config access record 22452
service client cache report level session handler error socket agent 2772
metric server record config access window retry request handler server 59931
timeout socket report timeout report field agent 9772
session queue session index session 32532
query port channel warning handler status role retry error module update record report thread 4936
schema report handler gauge socket retry config patch gauge agent 90977
counter cache stream patch channel buffer response server level thread config metric channel 8437
error config role schema ser