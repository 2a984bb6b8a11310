# file 22718 of ZPHServer
g metric audit 73213
window pool queue port module module buffer table service 73284
client service stream token interval queue 22271
index query thread query counter config field 24701
response timeout stream stream port level warning 19100
access module timeout report 3044
thread level index report pool socket server cache queue config token handler 23694
server report token client index server stream thread agent update 13376
client trace request window module thread buffer report counter request batch 77659
rollback commit role channel access field warning counter pool service handler 40925
response handler token gauge table table 67740
service request server session field module rollback 60928
table report request port session module rollback token role 54840
queue update stream table commit 79828
socket user cache level 20154
user channel handler access report module timeout client port window warning 5921
config metric config request 75851
query channel batch 