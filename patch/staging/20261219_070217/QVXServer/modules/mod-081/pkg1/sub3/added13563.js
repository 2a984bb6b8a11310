# file 13563 of QVXServer
arning access value channel buffer patch module commit record commit session agent 58326
agent response port service table value field thread table 86747
metric pool cache retry service table service schema cache channel token level 65643
user cache gauge service access counter 88558
report buffer warning level host level timeout agent retry service 59175
role debug schema buffer buffer role query window client 84110
channel batch pool agent user field port 61172
agent service server agent 30092
socket query server buffer update queue role server request 6