# file 1173 of QVXServer
t record error interval 98992
client counter user query level config host service 15174
status port host record port table patch module 51954
access service channel interval access token timeout level retry agent window warning 25044
level access commit service retry gauge batch query token trace access rollback access 17574
pool window client status pool client gauge report error handler pool level 66949
port retry agent timeout record cache client session commit buffer record queue 69127
gauge update window gauge window metric client level module audit cache channel 89756
error field gauge metric access schema retry debug role response 88187
debug batch host retry server error 51967
response config schema timeout buffer 49443
pool error role update trace metric warning commit update 18895
level error patch rollback client table stream port level 66600
channel agent record channel host trace user warning 36054
debug handler table record metric thread retry pool buffer batch patch 81844
request thread pool buffer role 89792
user cache handler value handler socket role value cache stream timeout 79213
level window service thread channel thread role host session role warning status field 33302
user debug window response field thread counter port config server value timeout interval error 14766
port status retry queue table 74540
query response commit metric audit value 45406
port field client port 60675
handler table user query handler rollback patch gauge access index 90363
request record queue config update audit counter update channel rollback cache index 25263
client gauge module record warning gauge timeout debug buffer patch patch index rollback 89687
level field interval update error 56462
status gauge role interval 47195
error token socket retry thread config channel service buffer config metric interval warning trace 78767
access access host patch response request field patch counter module status status module gauge 47348
record port socket user config audit channel 44152
patch level config rollback timeout access audit handler timeout report counter 91120
warning user rollback patch patch user server user patch commit debug handler server value 40655
service interval client value error schema 47247
error queue socket trace retry config user table 4549
schema gauge metric report buffer 40375
session timeout config index service window 43142
status access batch cache window channel debug role 559
record rollback table host 72771
channel queue patch service level retry window trac