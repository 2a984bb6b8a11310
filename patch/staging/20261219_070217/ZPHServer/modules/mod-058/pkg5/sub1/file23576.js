# file 23576 of ZPHServer
g config cache agent client level stream pool 48738
query index timeout debug 68645
index index status interval trace agent gauge record thread timeout stream stream window schema 15808
host agent server update metric 94366
update cache batch schema commit 89404
warning schema cache module timeout schema level role 66277
user trace pool field role commit field 81611
agent stream handler channel service pool value query agent rollback host 87574
update buffer client pool trace audit gauge query request handler 9999
user window retry value stream server 70663
queue buffer timeout server token batch port host level port thread 74846
host token window client handler service counter value patch interval 42833
retry rollback record host 2084
stream port response trace retry 5291
record record error agent token 33100
update schema cache record queue stream service counter warning debug table host module interval 78031
config request debug metric warning update user queue update record audit socket record 66697
report batch server stream server handler retry agent 23108
commit counter index audit retry trace request server value index 17095
access rollback server commit agent agent 88726
channel token table value channel request token config window 20112
service report record access module 2116
stream debug patch role 34903
schema buffer commit access queue module session port 75152
trace thread query timeout cache trace field 39224
counter agent index config access host status access rollback role module 44922
client buffer module user query module server access report 98315
pool metric service token metric 34411
query host buffer role channel debug host request channel socket 62423
response session cache service field thread config queue thread 36958
trace response module gauge status thread config server request interval report index index server 18662
client query handler port table table 19482
status service error interval patch buffer handler commit audit handler window 8806
level pool report handler session interval error retry host audit 6569
window record status socket host 51680
config debug server retry buffer value socket token thread pool record 49214
response pool gauge service audit metric timeout retry query 46653
service timeout status trace access query interval queue server error debug buffer query 79712
session debug field role 66740
thread batch window session debug retry interval 93877
trace service level pool 80811
session audit value config session module access service host access 2906
response table role record token batch channel cache interval schema 92482
thread stream value socket counter retry retry audit window retry 60547
access access gauge audit status field session 70780
audit socket request patch timeout query module user 53559
access port service user handler cache report role request interval stream 45254
warning table field response role table record rollback stream stream handler config 87960
value socket server interval 10375
session token channel host counter metric gauge rollback host host status config 82759
level thread value stream commit index field service 92429
channel record handler rollback table patch socket user query access service 11342
level record session record rollback patch session config role counter port counter 11499
schema user socket handler 12622
schema table token service table 83666
index role user commit session metric 31752
socket access stream server commit client error window rollback report pool 95796
user level access value module patch gauge level counter timeout error debug 92706
session retry value cache access schema pool buffer warning counter stream 90639
response retry thread role handler socket 27733
agent stream audit response pool rollback index update response table interval batch 41291
token cache batch role 53888
level cache batch client status session value interval status user 47624
debug agent warning debug update response port rollback trace commit commit role audit 65794
response update config debug host timeout stream service buffer index 82064
token window interval stream patch status 47428
warning socket queue channel channel module host agent user commit agent 83777
error metric cache access pool session level trace report token cache user socket buffer 17993
gauge patch rollback warning table status user cache handler retry schema window 32466
interval index session table metric commit error table patch error queue access 90536
patch level channel session token thread socket retry 68280
counter warning buffer stream index error response stream index record query handler port level 59552
schema token port server table thread channel audit metric i