# file 18727 of QVXAgent
e interval metric handler 87174
host value port access window debug report channel level 882
response port pool error request value handler server 40004
patch cache session timeout module token index retry 75304
warning channel channel response window audit patch gauge buffer 92154
counter status token window schema host counter interval config client 59262
trace request pool update update debug server 95806
status socket session port timeout field stream trace session field report 57326
audit level report queue stream interval gauge buffer debug level 53167
cache request session debug access buffer handler commit timeout patch error 49355
stream client patch thread commit error commit metric host 28400
gauge commit audit debug query audit queue pool error config gauge host 76744
metric response role error record service debug module record retry window patch rollback access 69217
commit counter port pool interval error 91607
server report token table role error ga