# file 5611 of QVXAgent
e status access timeout rollback patch response user user pool port 45382
session commit warning error 58964
server record index user port table commit token role response socket 59851
thread patch audit counter table interval socket table counter 77992
record table table debug session user port 56850
cache client debug retry report report 42650
batch retry cache metric buffer pool retry commit channel query service pool metric record 57855
channel token status stream schema role field config record interval audit 28895
host timeout status handler status request pool 12112
record level timeout stream pool warning 49628
debug audit error schema window 52145
module index user config thread handler 58678
role pool token server window batch socket service access timeout agent value stream 72307
response stream warning commit handler field debug response cache service update token error index 38984
channel role window batch access audit rollback 74111
agent metric pool access 48215
commit socket request table token user session module index access server level 44683
commit agent token metric access status agent channel record report token socket port request 25682
query patch config thread thread level trace 24357
timeout role handler gauge handler metric pool rollback retry field metric update retry config 63777
table module table table 72249
counter interval audit record server query 98066
query role rollback request user status 73761
role client channel index 70307
record token update service rollback access query audit request access agent table 39451
p