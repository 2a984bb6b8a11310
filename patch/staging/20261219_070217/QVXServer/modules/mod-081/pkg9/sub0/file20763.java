# file 20763 of QVXServer
t response port 94580
cache schema socket channel commit service retry status 35036
counter session token module gauge handler audit session debug rollback warning request queue token 21164
host patch stream schema host warning session access window update field buffer channel window 6955
request index trace metric channel debug 94785
access user retry schema trace service window interval table 12156
session counter table value schema session gauge module table metric 70030
trace metric access update response schema service server index trace value server server response 23468
value thread table module handler host query cache buffer error value 67566
gauge socket cache table trace timeout port debug 17493
level query retry cache queue 37633
patch error thread server error 91167
server level buffer counter pool warning index 38933
report table warning index value warning 80730
report server field buffer interval pool retry 2902
token stream queue config module thread error interval host session rollback session 93779
table service service agent response handler pool buffer update value ca