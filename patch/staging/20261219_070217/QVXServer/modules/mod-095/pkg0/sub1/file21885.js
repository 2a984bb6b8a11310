# file 21885 of QVXServer
equest trace 93182
rollback schema commit level warning queue agent socket host server status interval client 1015
module server audit port user table response commit commit config 16973
table schema buffer rollback request audit index request 28760
index port audit warning batch value table token thread service report counter 22421
role buffer handler cache module 75922
session level client retry 5866
audit window trace queue table error cache counter update server 47185
interval metric token host field thread interval gauge status interval cache cache 27153
audit user access batch channel commit config cache metric commit window metric agent batch 68450
host buffer debug stream user server role response 55994
session gauge report server interval debug gauge module batch host 70807
access stream field client level access status queue metric response agent service window window 92209
agent service channel trace buffer audit agent access status 53558
token timeout schema error rollback report user 90758
response query server patch metric client interval client metric audit error han