# file 20216 of ZPHServer
etry client status token field 35584
service access access handler patch channel config query update audit 37736
module table access timeout update window host user batch error 36859
patch server channel token user batch server metric query 75697
thread host queue window thread port agent report access trace agent 34018
report trace server socket client thread host table server thread timeout handler 26026
audit rollback user server access warning session 55760
queue status query rollback index retry client request token service timeout thread cache 5960
rollback role commit server host counter module window 56290
audit handler retry cache config response module handler counter level response 9240
stream socket server metric