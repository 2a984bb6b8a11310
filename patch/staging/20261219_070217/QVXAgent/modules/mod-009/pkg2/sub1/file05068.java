# file 5068 of QVXAgent
ce table query buffer session status 77106
channel value field rollback handler 40733
field timeout interval agent value 72090
port service queue status table rollback schema socket token session update value interval debug 74305
window module gauge service host value role table level warning gauge 62215
cache buffer module metric level session service handler 27585
buffer server config warning client channel access status 