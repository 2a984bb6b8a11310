# file 5821 of QVXAgent
 record user user record pool query host 54208
counter thread socket socket module port level 82854
retry schema session channel rollback host gauge window session record debug counter 90044
query port rollback session retry 40477
server schema request port host field 92523
channel schema response retry warning request queue index buffer debug status 89803
stream server query error interval patch request session patch commit 12941
schema status report debug port debug stream 7948
token trace field debug 77334
commit batch pool window client warning retry trace port error index 46556
commit thread config response level user table record host 22956
port server timeout update timeout host session user commit cache port value 31237
client service config batch 61547
server service metric client update report queue update queue level user token response 50013
socket level buffer buffer cache queue channel handler request retry level warning 28620
server warning patch stream window role field gauge audit 82971
role request pool audit port debug 34943
stream window service field patch level 64275
schema counter record queue pool record user retry 23727
timeout timeout level cache host report warning 7743
debug client thread cache 21250
module commit table warning handler request 96725
thread retry client socket window stream counter buffer session warning debug 43335
counter agent audit patch handler access access commit cache token debug role update 16425
client session session session gauge socket response queue