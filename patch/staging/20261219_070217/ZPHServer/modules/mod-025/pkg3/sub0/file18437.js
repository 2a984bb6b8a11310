# file 18437 of ZPHServer
er table config metric status update warning 43923
audit schema access batch request audit window timeout thread client batch window 72986
pool commit rollback audit field socket query window retry 24991
thread field pool warning field channel index query interval index pool 2984
status socket index handler module config pool 69247
thread token retry thread host config commit config level config agent 89136
session request user update handler window level 80100
response gauge agent module warning timeout server interval table agent timeout commit channel 29777
update port rollback trace client channel counter module 89962
query buffer host debug server table value value user socket pool 8117
window status module client response handler index thread channel metric 80707
request trace field host queue session 95603
agent patch schema thread handler queue config query channel agent value cache 89226
config client error patch trace session status batch trace batch stream agent cache commit 49442
response commit service gauge field request status trace counter session cache debug token gauge 8006
client audit counter update retry queue batch handler window 50736
queue window gauge counter 78877
client sessio