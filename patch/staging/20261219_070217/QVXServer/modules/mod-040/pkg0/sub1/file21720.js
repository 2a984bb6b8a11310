# file 21720 of QVXServer
evel client batch response level request queue batch pool thread 56272
retry thread channel error service metric patch index value debug query debug 89332
trace status field patch server pool record port cache metric 60216
trace session index audit module timeout pool 75049
table stream service service retry counter patch debug level 40084
batch service client pool client 46177
table request retry channel audit socket access trace host access response 90897
status config patch request socket patch warning timeout response queue schema metric channel 23003
debug audit error warning access service rollback service metric query interval 93917
level handler cache stream 97225
schema stream interval handler handler record pool update field cach