# file 18941 of ZPHServer
t channel index 50984
window thread table table batch cache field 14782
timeout table update window 86062
audit warning response counter query field patch service port response token 48073
value query gauge level agent trace timeout retry timeout status 81259
buffer session module window window field request port patch role agent 86517
value patch port session host schema 65894
thread port cache index error gauge client buffer debug rollback 98428
report server module thread 57449
index pool role queue session 24896
module commit interval window 46662
gauge thread queue table config query 79311
port stream rollback rollback request patch channel access retry audit pool 12679
retry patch config table error 59193
warning response token session metric server response trace metric record warning 81054
timeout metric pool report role queue 1895
thread timeout commit pool thread 1502
server value patch report 7813
commit schema trace socket server response client response 60878
update debug debug patch host 31785
status thread metric queue config user metric batch metric level buffer buffer 11124
debug agent field interval access stream timeout user role retry socket index buffer 33401
queue status update schema thread pool handler client 21655
socket rollback trace port role 38000
request rollback module token error field 192
level report response service buffer metric config cache queue update report 95231
patch buffer service audit window batch trace client 60397
cache port host role 97413
schema trace report socket service query queue commit level retry rollback status buffer gauge 54042
access gauge index trace 37366
level module debug debug index socket request 31566
user level response config client level field agent response session server gauge 98939
level request level batch request patch commit stream 6880
stream agent index buffer handler audit handler table config 63273
batch counter queue stream 45432
user client update response module cache 43950
thread buffer access service request config channel agent commit update queue trace 88153
stream request request commit port user queue audit counter 78032
server response response queue patch server audit rollback config schema pool table buffer 51750
token pool debug error error record host trace user field 92742
update counter retry retry index update value level warning request gauge table gauge level 4728
status rollback buffer queue status 22905
schema level error trace value batch 70398
metric queue user update value rollback queue error 58777
client re