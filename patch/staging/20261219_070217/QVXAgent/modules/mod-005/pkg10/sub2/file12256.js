# file 12256 of QVXAgent
 84206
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
user record record upd