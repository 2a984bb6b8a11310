# file 18343 of QVXAgent
le agent queue 55049
queue session patch status token patch module socket timeout pool 39535
table batch timeout table field value warning table 45382
level user service value gauge request schema window timeout agent response batch rollback value 19192
access error report metric schema thread 87276
rollback batch metric handler trace module session field metric session report pool 36957
level service status timeout request query request retry update window audit 53537
buffer access level socket port port counter 30343
port cache record interval index service debug 75887
user request stream record value stream handler 22097
error response table rollback user interval retry 45560
rollback report buffer session query rollback record agent counter channel buffer buffer window query 50822
table debug report cache update client 77600
user channel channel handler 80392
port warning level report error cache token table 35994
service request metric counter debug trace channel rollback session socket request warning 1543
channel retry cache server queue warning 75874
rollback update socket index buffer 78205
batch buffer request stream session debug update 78979
handler handler trace response socket batch index response metric timeout session 59729
cache config update socket request port level e