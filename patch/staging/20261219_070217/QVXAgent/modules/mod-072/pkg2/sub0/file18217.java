# file 18217 of QVXAgent
72238
channel window handler trace audit token service 55224
level update error counter timeout debug 63956
batch port user audit access cache trace update user cache debug status 42141
server audit error thread role stream value gauge client counter service 86998
status host channel socket buffer user interval 41653
audit retry host update service metric query audit patch warning 70282
role index module config query metric thread timeout retry timeout 24636
value field cache patch schema thread window index handler update 89902
channel pool level commit client rollback 16226
thread timeout port gauge module stream 51380
window socket trace socket value service handler access user stream 6164
warning status level pool 36910