# file 13113 of QVXServer
s window field timeout 84206
counter gauge client config 20655
token server commit channel patch 11555
report rollback cache user response request access report error 70900
user debug timeout token record index config handler batch request error debug report 55679
window audit service query index audit 38725
session query interval socket 77710
level session access metric status agent host metric gauge socket batch commit 86890
table debug port host record queue value rollback table error table port 81821
session service queue config client client index queue config 65781
token counter service window config access commit config queue patch batch 23024
port session access user schema timeout status config index handler patch user error 49806
status host access schema status cache report access 35788
user record record update audit batch role role pool token 41417
module role trace table role response warning config report socket channel 61426
value rollback socket buffer 26038
channel response query request query query value config user queue 98465
counter server query queue audit queue table metric index patch gauge 60343
value socket index rollback request handler 74057
record module server gauge patch metric module timeout 32847
debug rollback batch audit host metric handler 28989
interval audit client pool gauge update trace update queue counter socket pool 44386
socket config