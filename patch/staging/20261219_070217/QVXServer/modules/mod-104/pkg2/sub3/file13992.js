# file 13992 of QVXServer
ol handler debug 50394
report commit status thread record field report socket gauge level counter 89408
index pool batch trace metric cache 36014
audit table timeout server rollback config record trace config access cache 62824
counter thread token index report 13527
report level audit commit record cache module status table config handler access retry role 66634
gauge response gauge retry 68871
user audit response buffer value trace metric access timeout service agent counter server socket 20076
host port handler table config user table update metric handler 57663
client audit counter report 87234
update warning patch value counter request rollback config thread trace response 