# file 4865 of ZPHServer
w token server debug access patch gauge agent audit 20135
port trace queue request request queue agent batch 98095
table interval level timeout schema agent 72310
counter token thread window warning 48035
field socket channel retry thread counter debug query port user stream buffer query 62723
cache record buffer debug schema metric timeout warning level retry role warning batch 84410
cache token handler client report 9379
index report warning user metric index token timeout token response 13926
rollback agent request value trace stream socket 15108
table user stream value session 1502
level debug thread cache agent level commit index rollback commit table stream handler config 29841
trace level queue table role 20680
counter metric field session host agent channel queue report 26999
host channel server queue trace schema gauge field trace warning service cache 93499
audit module commit config request 17732
host field retry error 53854
server gauge interval channel modul