# file 21289 of QVXAgent
h request schema commit token value window 55262
cache config role index patch metric config status 77405
timeout queue warning batch agent error rollback query 80787
agent socket counter error warning socket thread query timeout schema rollback 72485
config retry channel warning pool table buffer gauge 80679
record channel config channel gauge pool status schema audit field interval cache request 90980
user port level warning timeout socket debug error 4369
server service buffer debug access token client 69447
counter retry field server service query role schema debug 28606
request role report port request stream metric thread 31793
session service token service server response record retry 92218
status thread buffer service response service stream 77846
record pool handler port value buffer cache thread query update gauge trace 99475
module socket interval service trace client trace patch timeout interval socket counter window 49060
record module rollback batch batch buffer window patch agent access response report rollback queue 33054
report warning client port request 26318
rollback error session access token error trace gauge host 11436
record thread debug role value buffer stream patch 8786
response thread service response port update status interval pool handler handler pool module 88940
service response value gauge role reques