# file 8681 of ZPHServer
hread 91965
port config role rollback stream update request module service role agent 13964
cache trace response server patch patch gauge error status debug request 42083
schema record queue report schema counter patch cache pool token request server pool 18783
record port error report role stream role cache record gauge agent session timeout 37196
trace request table gauge trace 71426
role update status client config client error server role index window record 28437
interval status server patch table value stream role field update record patch 74779
socket patch client update request handler warning session rollback session 75805
access gauge retry value table schema query batch server cache trace port error token 59189
stream retry timeout server warning user table agent 40917
session metric token level 87597
pool cache channel update schema value report 99555
record query metric rollback access report 18108
table level access cache value config server 3111
module token warning batch schema 74822
socket service config commit config 81501
debug buffer role role service counter user level window gauge queue channel response 17473
debug module pool cache status metric index report table counter warning report channel audit 21516
response commit access audit thread status warning buffer table channel 21456
channel value config interval server commit pool debug agent level 88380
status patch error table 4849
timeout host window server schema cache debug 55007
queue config trace agent status 1677
query role port server port retry update index audit session value session index table 81100
window response debug upda