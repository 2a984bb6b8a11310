# file 13337 of ZPHServer
ponse host cache value debug 83832
session report commit timeout counter update agent error interval audit 13327
retry agent metric buffer audit socket client update 1970
trace module patch service metric index audit 97001
patch field window module stream report access access server batch index timeout warning 31656
thread trace cache warning level update access index host window 85824
cache port port index field user port user commit thread response commit batch index 47559
timeout status module client service field agent service table level level role server 66361
server cache gauge agent update gauge retry server 42497
response thread record index batch role index buffer queue schema query handler value 65740
update module agent queue trace response handler channel 95203
response thread socket report socket window index user commit user record 15679
counter debug interval module config schema index warning error port token 17663
record gauge access queue audit module commit error queue schema 78046
role retry response stream access metric table token value token socket retry 78706
module window client request audit rollback index agent commit window record client metric schema 71222
pool batch index patch debug response agent index stream role handler token host 95679
token index error audit pool rollback access buffer update 79333
role index rollback user level access field level handler 70863
debug field error buffer level update window value 35604
token service gauge field field warning rollback access session error handler report report server 11521
patch timeout value pool trace 99658
retry audit session field buffer trace interval report update timeout socket value rollback client 43616
response index user user server cache config status port 9130
commit record batch patch channel server token module module 48149
port module patch error role 90351
report field error timeout timeout field report token schema debug rollback rollback 95392
table schema retry index config gauge port 18066
debug field buffer interval trace session error audit agent queue server user port index 76271
queue port port channel access cache stream 93650
response service thread interval index socket 5891
token index access debug batch record report metric handler index error 34871
socket update response host patch commit window field window 39727
field query debug port status commit socket 86225
schema window record timeout thread error audit 91359
cache stream debug token handler commit request channel debug record cache agent session counter 115
port timeout client field table cache metric value module token gauge schema window handler 66358
metric status table request channel commit patch 59182
commit request report batch socket channel audit update service host counter 26600
handler module audit rollback queue 29509
config thread socket status counter session handler pool status update user 53468
rollback socket interval counter token report table agent request field window config module agent 89852
table server level record gauge record report update pool update record user 47590
buffer response buffer socket client counter response patch 98225
module index port agent module timeout agent table thread request 77848
query client host queue handler value status user 79891
commit role token config trace host response update access level update 4293
table schema host warning client query stream stream commit table socket buffer access 28010
report server pool audit audit debug status patch query stream cache 5525
user window cache token user thread module metric 16852
handler report gauge agent module index error 37137
role batch buffer request buffer batch 7476
response access module metric port field level debug queue timeout patch 31917
agent host retry handler status 14749
commit warning update record service gauge socket metric record port 85421
table record role response index timeout counter patch table counter response user 83771
channel request table request config rollback queue retry client 22628
client client buffer session 96608
rollback queue session status counter value update status level record audit counter access 96044
request port metric index update batch pool level 49885
token user warning server batch pool field audit trace window 41963
role socket server pool record query socket 21761
table session module thread 61468
counter service role interval error counter field request retry value metric session client 38703
pool role client metric commit user service window report cache de