# file 2265 of QVXServer
query level token level host counter value 30422
queue trace server metric token timeout session response agent status batch socket 30223
service warning socket user index error server record batch pool metric pool response 13218
counter window field record schema port 30212
module counter service debug response gauge user stream stream host session 69447
user agent pool user 80450
retry client level pool table level cache queue 72587
warning field request cache index counter status counter 83900
cache role agent user record queue rollback record value server channel 3822
cache report patch rollback module debug status 26219
buffer stream debug window 55323
handler session pool config interval port index debug level module module update pool report 45484
channel value request schema commit host handler socket response port 31536
channel server access rollback level token counter trace error commit user 55841
user retry buffer client record channel retry patch 11347
host thread trace access service 99911
session metric token trace batch token 48909
trace update table module client channel 76132
patch handler batch batch debug retry field table audit 28652
client level retry user query stream module thread 99588
audit patch report metric module gauge value schema 90015
handler request config counter counter request 25777
audit window rollback request token agent metric update config thread update request audit 12752
retry queue token gauge query index error token debug gauge 7947
cache retry agent schema port debug service cache metric cache status response response 64082
host handler token queue index window debug retry status response port 76573
report stream trace field token stream 81092
role module handler pool 23111
thread counter pool socket report user socket batch field level pool stream token 18725
module schema retry token port port level service schema buffer window debug role 51658
token host buffer handler port token 73371
debug interval table queue token warning schema buffer channel timeout handler port 2725
value config level gauge socket access level 78829
service field host window cache audit response user queue session service warning timeout 66576
agent request pool user agent commit record query trace agent 79270
index service trace user port module query gauge table access status 6827
token queue trace user level debug 35074
retry rollback handler timeout debug 29455
module port cache host patch trace user buffer channel rollback 7152
role queue commit config service 14255
access report retry rollback timeout client table update warning config access module update 61321
session handler timeout gauge role socket debug report gauge user gauge config 48111
counter trace user warning request status interval query cache server queue 40573
thread handler batch queue cache status batch interval 8657
port channel handler gauge counter query service session error session gauge rollback module 29573
patch port audit audit session 77865
rollback schema commit role rollback audit port pool host value audit debug 28449
counter audit debug timeout commit socket port query cache 42880
gauge response rollback request rollback schema role thread channel 19486
field table user response rollback window 46649
warning session user batch client counter 55101
stream queue query record socket rollback response agent level channel pool 35642
session gauge socket queue role service stream record patch module 22908
token schema response handler window token channel channel 41589
server response commit pool response schema 57745
access buffer record buffer server value record counter 44217
service buffer patch handler module handler patch warning server window schema audit 56936
batch commit host query 59383
rollback report field record pool audit batch 64425
module request schema table 41199
role buffer interval gauge warning server schema field role pool buffer query value retry 41617
schema error window index socket 53640
retry config index timeout server status thread patch thread token user 25215
timeout window handler query record channel commit table trace trace audit 71391
port query buffer port thread config config query update batch value window metric pool 31785
query rollback port window metric query error 77481
respons