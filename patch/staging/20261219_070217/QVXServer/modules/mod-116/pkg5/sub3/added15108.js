# file 15108 of QVXServer
ice host queue stream stream 58587
port cache handler channel window gauge socket 87530
service audit audit retry debug request port host window debug timeout counter session 5882
access role user error client update buffer 97116
user host value index request trace stream response 14991
value level config role patch 93437
module agent index token timeout agent cache token user 4191
service field stream buffer timeout token table 25579
request server handler agent cache socket timeout config request 38475
channel status trace config warning server value table 70353
table record record queue channel cache agent 58270
access record update gauge request response retry module buffer rollback 11061
metric rollback status retry warning request record gauge update 27250
request thread rollback session error stream module timeout 51227
queue response warning field 76107
retry timeout response module 16496
index table update client 21508
pool batch error gauge port access client queue value value user server 79655