# file 5708 of ZPHServer
tric server commit 81153
record schema patch pool stream gauge audit audit schema timeout 445
port service retry commit metric access patch timeout window error 68343
port pool role thread thread role query server queue access update debug client timeout 87838
report trace module socket module queue service pool audit token port client query level 44204
stream config pool window update level session 59000
trace debug timeout patch user window counter query buffer debug session 42672
report module pool query gauge queue warning session request 39104
service level cache gauge update queue field module metric request access 66272
value pool module stream 85601
status handler thread handler 95925
client role role config 91716
response window level socket handler port update access audit patch update user update 53357
channel pool batch role error commit request session retry 48094
request client thread host channel schema warning thread index service pool queue request query 79400
status query cache buffer token role service debug gauge audit 16175
field query module index cache debug index patch pool buffer 46663
report host request timeout response field host token update status 6660
buffer host access retry query retry session queue server record index gauge 58773
retry counter rollback rollback report host update counter gauge token cache user 11120
index queue interval agent audit request access request service agent service handler 93684
host port index table update config channel response audit service counter status 27372
role module channel thread window audit level trace retry audit config 81720
module server token timeout field pool thread timeout patch value commit metric 93455
service level buffer agent table 94800
index record rollback socket service error stream table retry 12907
audit queue patch rollback 36104
metric level batch channel update thread retry interval channel config stream session value 39436
window agent retry trace 57486
access session value token 70360
audit socket patch request port value retry interval stream 69702
port token pool commit value