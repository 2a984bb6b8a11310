# file 11473 of QVXAgent
cess thread schema config field pool user 61184
batch status interval request response retry rollback warning 43901
timeout warning token audit window cache service index session server module 67154
query audit timeout error client level session report access agent host query interval 47343
server counter field agent commit session buffer report level audit 20801
rollback service counter session commit trace thread rollback window 66491
buffer trace index service port agent 23875
metric access index config table status token status access table 84904
index token handler warning port metric query field access port handler timeout 57994
debug host client trace retry server token pool 44143
port counter request request buffer timeout update index warning port counter socket record socket 96582
window stream debug table level window 89672
channel retry channel field report socket cache port record config agent timeout session level 42714
index session update response session interval error socket request retry 49661
record trace response port rollback timeout host agent schema index 8808
trace role session request update response record gauge debug commit report schema interval port 30775
rollback port agent counter port status 30776
table pool update batch index request response port 33127
cache status audit window queue module server update 48045
retry thread cache module service audit audit error module user response thread host 13264
field index retry module buffer role counter response socket client service session server 86514
host patch update field pool level handler report thread interval pool response batch audit 36411
stream client retry timeout module window queue 27630
response role report report batch access role commit schema schema port 47819
debug cache metric gauge channel update record port module record client response table queue 44803
metric commit warning user patch report 49222
counter table status pool interval 82021
pool queue status field status metric patch 13288
user timeout user server response status access 42794
request config table config agent buffer user rollback 360
request error module config cache access server table request window host index 71276
user batch patch thread client index role update 90910
index interval access value response service counter commit audit pool socket response 1711
channel level rollback update config module report host retry port status 186
metric error access report service server request 88874
access module channel access client cache 95148
retry queue table agent interval status role response trace 47914
thread stream debug stream cache batch index host rollback pool 62700
error level queue audit role gauge port window rollback rollback stream audit role 7730
schema module status channel timeout 