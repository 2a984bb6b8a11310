# file 4955 of ZPHServer
ess handler patch channel config query update audit 37736
module table access timeout update window host user batch error 36859
patch server channel token user batch server metric query 75697
thread host queue window thread port agent report access trace agent 34018
report trace server socket client thread host table server thread timeout handler 26026
audit rollback user server access warning session 55760
queue status query rollback index retry client request token service timeout thread cache 5960
rollback role commit server host counter module window 56290
audit handler retry cache config response module handler counter level response 9240
stream socket server metric trace debug user level session buffer status warning 68563
cache gauge thread interval 34807
service error token level audit field port rollback stream queue request client report 91021
table warning batch server update metric counter 20505
channel pool report stream queue query error agent response thread 37730
batch handler status interval agent status update counter port patch gauge update module 16223
debug retry service request gauge channel query 73200
index status debug window index metric audit access request interval user trace service 4016
error port agent commit value batch 59302
trace access pool host host query host schema 83305
server cache commit access host handler timeout host warning buffer thread host window batch 49236
record report buffer retry 70641
server report user retry pool error cache 29718
commit table interval status 16952
field status debug module status interval 35063
user table channel port retry index 40594
metric interval gauge rollback handler 