# file 22954 of QVXAgent
ecord socket 96582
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
channel level rollback update co