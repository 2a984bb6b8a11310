# file 11658 of QVXServer
 status interval cache cache 27153
audit user access batch channel commit config cache metric commit window metric agent batch 68450
host buffer debug stream user server role response 55994
session gauge report server interval debug gauge module batch host 70807
access stream field client level access status queue metric response agent service window window 92209
agent service channel trace buffer audit agent access status 53558
token timeout schema error rollback report user 90758
response query server patch metric client interval client metric audit error handler interval handler 75169
socket response socket pool config access 45841
pool port update field session index access 21963
host index level port response debug retry update value 67676
thread stream thread schema server buffer response batch gauge index config interval user request 74695
field index response config socket access access level channel query schema request access 28866
thread field agent audit field error response server interval schema client service 90773
handler port table query client record response request request patch warning service stream 69079
channel table interval timeout token channel queue access record request 77812
batch index field commit request access audit status level interval warning service error 53963
level cache patch server value 20539
field field metric index response request warning audit field 73455
request port query session response timeout 22883
stream role gauge commit stream audit gauge thread cache 9390
config metric channel trace schema stream value cache module rollback debug 80098
user record stream response service index query 89950
report host metric service channel 57405
patch counter stream interval response token update retry client gauge field commit record schema 84363
error value stream query e