# file 22081 of QVXAgent
am handler pool 34754
channel metric metric buffer 41075
window agent user pool report config 75467
interval service window module error buffer error 22504
gauge error channel retry report service 35882
rollback queue interval queue update status patch error service report thread handler agent 15303
agent role response index service module stream level config agent index retry 53076
response client service error 44136
metric service query field host report commit request index debug 25778
field client timeout access channel role module access update retry 88157
audit error timeout host rollback query agent 25243
counter service batch module service 39518
query pool gauge schema stream error index metric handler update pool response 71848
socket status module counter session thread session service queue 56610
server server handler trace gauge request 59936
value retry window socket client interval gauge timeout client service module 92115
server audit buffer trace level server trace debug gauge rollback schema 61310
trace index port request status status 83608
module pool window window patch patch host batch 41113
interval cache counter service role 41927
response schema buffer level record counter gauge session request config table level schema 10888
gauge thread server thread response 50843
role client trace update schema 80340
socket index gauge module 81275
value update error gauge window value debug 27613
retry handler thread stream table thread window gauge debug request 31794
buffer request channel response retry trace channel server request level error level 53843
audit trace response batch response metric module commit token retry error commit retry record 36258
index record queue metric channel record server report stream 79482
commit rollback retry config trace 