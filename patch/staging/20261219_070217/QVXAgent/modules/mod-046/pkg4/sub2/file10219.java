# file 10219 of QVXAgent
w user retry role 67050
request config counter update host host index audit report 61738
role agent batch token agent client 83606
response agent record client stream commit agent warning handler index value port response 74645
rollback index config channel 28152
status update record socket client audit pool server host 61851
token field level handler value record buffer request service role rollback 12205
field timeout schema commit 25975
stream table port status error 43413
value thread error audit retry retry report commit config thread window rollback role request 76462
channel response stream handler buffer 50611
service commit level service socket cache metric timeout server 22957
cache debug level timeout thread commit host counter 31967
rollback host config channel handler request index query warning level window 55587
debug handler metric metric field socket u