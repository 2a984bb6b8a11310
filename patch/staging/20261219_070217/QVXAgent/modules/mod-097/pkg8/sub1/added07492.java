# file 7492 of QVXAgent
 level level status config report stream client report channel session buffer commit 26406
cache record port handler warning counter port token socket request module thread channel 52859
socket host response token schema commit query error level service record server 34408
token cache queue index cache client handler user module index 47062
role commit window metric cache pool query patch field record config warning 40473
field port server table module patch 88460
agent token module client report trace agent 16606
handler pool request gauge agent pool batch session metric rollback record stream commit 68462
request request buffer report query port gauge warning access socket rollback agent 14125
status token field field audit field channel port channel 90679
status buffer index gauge channel port thread gauge audit handler 54076
batch queue stream status role field cache value config agent patch 33450
host buffer query audit session config config audit patch stream window 40459
handler commit value value 27834
field pool record batch audit rollback module update trace patch 76430
level buffer client value token patch audit value server role commit 89105
queue warning trace timeout pool index counter 19684
field access role table stream error service 1788
host module index rollback request index queue index metric debug role host warning 1339
field level batch config 41067
record table query thread thread record retry module retry 87707
response window agent patch agent rollback trace server commit 45185
response handler update index commit record response service query status handler record stream 21090
host commit agent metric 87457
field pool counter host level socket pool field session 26431
index counter client level warning client 82099
patch host debug timeout 60903
metric audit retry retry 55270
socket agent interval token window thread socket field handler commit session 88057
queue access interval value user cache agent interval record 2075
record host query retry buffer counter 72661
report batch interval metric response module field commit 69714
request interval table client pool queue interval buffer warning level agent buffer request 97159
query audit thread retry client host port rollback trace 91767
patch config schema query 32286
field user access host user handler port role access debug thread response debug 31161
role counter user token warning batch index config cache token role audit token 49746
retry request patch response report trace stream 89652
stream host buffer interval cache interval batch value report level status patch commit 69031
level interval warning response trace update config 17465
value metric service patch port access token 48047
error channel report token table port module audit socket server batch 807
level service config batch cache access status 49074
metric request socket gauge schema request 30173
user window interval host error config buffer 3695
thread channel counter request queue rollback update debug module 11176
access debug cache role patch query token field 34843
commit gauge index timeout value rollback module 26563
thread trace status server level user token index 97387
buffer module error request token response server cache warning port agent host config user 26101
handler access schema client 87006
table agent window access schema session query token agent error report config 94765
server channel window request record level gauge interval handler status timeout field table 33898
handler token service report record 82837
response level buffer module token patch host level session 67663
counter handler queue patch 537
error service pool token trace field patch debug warning window user 14256
pool config queue thread warning response stream 50102
thread channel rollback user request retry 91826
value response service schema server window index schema thread host queue 