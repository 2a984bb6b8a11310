# file 6704 of ZPHServer
r 20720
update config retry metric stream queue value update module socket error rollback 10548
warning host config counter 38798
metric thread buffer queue interval client session rollback user counter config 72333
debug commit debug service retry retry channel warning host update gauge error rollback buffer 13070
value response update stream pool 72967
query thread schema user server cache queue query 28494
table thread user pool field session value channel user 84156
retry audit socket role 31242
role table field retry 12142
query port error session timeout stream field rollback 42795
host thread pool counter window schema query 37277
debug role report cache client level handler channel timeout query 82344
record trace level service 73081
rollback value value cache config role access 6557
queue buffer client update response commit socket request debug schema 49562
service cache table session agent audit 48823
trace status warning window warning table agent pool role error warning 79566
host status server interval server session user session module retry role timeout status 86649
retry gauge timeout thread batch token stream queue cache 98364
retry status gauge patch rollback schema batch role session 33363
trace channel commit client request counter server 16658
role server pool cache socket stream window client record error record 2881
server user agent pool table server field table counter table client gauge 42653
update session table thread 85799
port port pool trace 78960
index config value record status 78961
module index table thread buffer socket query token socket warning 68856
metric trace timeout user 72751
patch commit cache value retry counter session report buffer trace thread request request timeout 45997
host rollback retry socket 67441
warning field socket rollback level commit status role index port field user audit 9029
record index port token window status rollback host index field counter stream channel request 19976
access buffer pool queue handler warning session batch 