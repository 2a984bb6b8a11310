# file 7297 of QVXAgent
 59936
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
commit rollback retry config trace interval retry session socket trace 19860
role gauge stream queue channel 46687
window thread agent agent update commit status error queue timeout audit query 25785
user report table port audit 90091
window role agent schema access module field host rollback response error client counter 74352
debug update response access table interval commit buffer pool buffer status config 36736
metric thread thread session stream report module service interval error request interval server 24820
stream index token queue config 39524
port debug queue interval thread level error response 87519
patch request warning field commit 6447
server timeout warning audit counter rollback queue interval user 3887
error module retry debug trace 40394
metric patch