# file 16158 of QVXServer
g host field 82463
service gauge session session trace commit pool 85478
report trace debug update retry 9913
value handler index host user record thread cache batch trace 45283
pool interval timeout config agent error 2391
port host socket schema level pool queue 62433
role update service client request handler stream table schema value query port 68156
counter window cache session 12112
update trace audit user module audit status update thread update cache update value table 45402
trace retry gauge field 53897
window cache stream request update error retry stream pool field 61816
user config interval level 9577
patch warning rollback request role host update report 11390
debug field status status update thread window 63619
port rollback socket index handler agent debug gauge response record client request retry 8213
thread window trace index debug patch commit queue update audit session window warning 78139
metric patch host agent pool agent counter token 52588
counter interval buffer port metric 