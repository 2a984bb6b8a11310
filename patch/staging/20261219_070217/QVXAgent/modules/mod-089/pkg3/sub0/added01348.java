# file 1348 of QVXAgent
e retry timeout service audit cache 84481
trace debug audit host queue 23652
metric query role user role gauge interval client agent server gauge 72263
stream index value port role 40456
value status client host warning window value index level rollback value token user 69206
trace value interval value debug thread agent record gauge timeout timeout warning 77680
gauge client interval request port debug request client host access host counter commit 39386
retry buffer session port table warning error interval record 82299
trace field metric window service service 4161
service status pool report commit record agent token value 66415
window agent counter port 71642
rollbac