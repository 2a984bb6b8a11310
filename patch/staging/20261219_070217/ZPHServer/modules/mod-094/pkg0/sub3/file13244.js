# file 13244 of ZPHServer
36
access retry session audit 1503
schema cache rollback access channel audit service value 87602
session level update counter 48213
trace audit agent patch service 78012
session window timeout window audit retry 49527
server module debug value thread stream user patch value 76964
window debug trace socket update patch channel 37346
index index role queue update host index queue index config gauge 68080
batch host socket counter commit trace thread record token session trace port 32826
socket query update patch table rollback timeout pool report response query 9934
record retry thread server interval commit report token agent metric service report 2699
module port buffer service 76371
batch server window server server retry index session timeout 97409
commit user index rollback server queue server handler audit server 20022
user error user status window commit debug thread thread trace cache agent rollback level 51203
field socket debug debug 74801
retry user query retry counter table host warning commit rollback debug config channel window 67983
record commit audit batch record 38814
rollback table module cache cache 4363
counter request config error query counter port access va