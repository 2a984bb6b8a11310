# file 14354 of ZPHServer
etry buffer stream 55761
module window session socket response field timeout warning report retry 52727
report role update rollback pool channel retry cache update update trace window report error 4135
stream field warning token batch 99638
update error window level record server audit service 30654
timeout batch handler config 6410
pool value gauge update token schema queue debug 5314
queue handler access channel metric gauge status user commit report module request report 43349
rollback debug buffer module query token level 45082
channel window queue query config port table thread request update interval retry cache 64867
session metric field client host token user schema access 33894
socket response warning port host warning rollback gauge token 85218
module channel response role error report port response user agent server pool access update 99598
service record handler window value metric module retry agent table host token 23865
agent response socket metric rollback gauge error client warning 64242
warning client session error queue status audit debug audit buffer debug warning 40924
timeout field port pool update port buffer 34987
session batch counter schema queue response 9564
retry module client window stream client port service user access interval 18189
module index handler access token session stream patch value 1810
user query error module schema service role record port trace error counter field 79871
schema channel response pool table timeout server 85027
field update field table cache thread schema rollback access thread table debug 22198
report socket audit gauge port cache pool stream cache module thread config 54209
index warning update buffer pool record cache table schema cache buffer 65782
port session stream value 28084
metric service agent table batch retry client level status timeout module 63863
report gauge host client 80974
metric batch buffer batch batch trace buffer query table 71698
client report level config cache cache user token user record user level config 38126
session user thread stream record retry socket interval level 54140
module interval counter window audit schema metric service queue server status warning access retry 88825
port server host audit retry 82193
pool session commit pool 91665
socket index timeout queue metric user timeout 49534
counter interval report report stream status table query 71042
queue value queue buffer warning error token status commit rollback server 87967
interval response commit audit metric debug agent warning 3