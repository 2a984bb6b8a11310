# file 13232 of ZPHServer
 service token value query module 64764
access request config field gauge timeout host queue debug schema timeout update 99343
host queue host level debug pool trace access access audit host user 23916
status metric interval server index index queue user server channel stream response server 8660
host response queue session batch token handler 63515
buffer status socket host table host trace thread commit commit 16489
channel table client host 82016
config host user trace field schema record gauge port client level token retry metric 89119
thread stream trace request server patch port patch response 63503
timeout server thread client 79209
error channel cache table role stream trace 50204
metric update counter debug trace commit error value token 66074
timeout thread batch thread trace 45561
stream update status batch client status report 63376
value thread record record service buffer role 32184
service role host config patch request 91269
level counter user role agent record field retry channel 49143
report cache patch retry level port queue 21831
service patch pool interval warning server debug session cache buffer level cache update error 4989
thread channel trace update 31509
patch status batch gauge service status server buffer client host server pool server 79843
debug value request patch patch commit field role patch record value 4256
batch access pool query 96044
value host channel retry audit stream module socket warning debug index audit 77860
record schema audit warning commit debug metric config timeout module port module 98667
schema counter trace audit window role retry server trace level schema token 71384
commit handler user user module pool request schema 87540
index counter channel session handler port module 48115
channel thread config patch status cache timeout interval request 1624
warning request counter table value token pool value port gauge host query debug 40047
request host agent counter update error 26945
retry user session role client trace patch user 60349
report value record service window service service batch record stream service status 92851
commit error error batch report retry session access audit module client 64911
value window field token batch warning retry gauge user value record update 43678
update host level access response access response audit service 42032
commit config token channel buffer client record trace error patch window 25697
index audit token service 44234
record queue warning debug pool batch buffer 87640
pool request table request interval socket r