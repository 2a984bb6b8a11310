# file 3835 of QVXAgent
ient module schema retry query gauge gauge value gauge 60101
window module query request agent warning warning value role 87383
schema stream window timeout agent queue cache counter level handler schema client report 37389
debug interval patch thread patch 79686
metric query thread level record stream error trace retry warning debug 72083
schema retry update table access 36215
audit error stream window cache value stream channel response timeout metric level counter batch 92068
timeout handler access pool patch channel buffer batch batch timeout warning index 67498
patch record stream table 43128
server buffer queue role index queue handler 49925
response update record token debug session request 42688
thread status queue request 34994
module socket trace pool interval value request role report token buffer timeout warning window 9932
metric port query status debug update rollback channel response report error warning config 28467
agent access stream query window request role request queue gauge field 18424
session batch query trace 72602
channel metric field role server timeout token record index window ag