# file 17428 of QVXAgent
ache rollback client role channel queue server 77440
session status request handler 56287
pool stream debug error channel table handler status session 35158
user service field host audit response value user warning 84375
metric queue role session 46443
status config client module schema retry query gauge gauge value gauge 60101
window module query request agent warning warning value role 87383
schema stream window timeout agent queue cache counter level handler schema client report 37389
debug interval patch thread patch 79686
metric query thread level record stream error trace re