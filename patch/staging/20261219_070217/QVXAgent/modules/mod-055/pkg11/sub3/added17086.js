# file 17086 of QVXAgent
ebug 76068
buffer buffer access debug channel module client config timeout query 47441
commit timeout interval commit batch port token value table cache 32533
audit counter error server batch window handler thread warning server handler client 25079
counter schema stream session counter index response response buffer client 47574
port config user rollback status pool session server value 87655
field user schema session value counter index field schema level query table 29442
schema handler socket pool index index rollback thread service module gauge 1071
table retry request value socket 90851
retry agent config status 1843
level agent error config buffer timeout user value port 50611
response update query handler port role report field queue 27855
token counter request request session metric status report stream 51446
debug pool queue queue audit index audit session host window index 70341
server timeout error trace metric response gauge table 25358
debug host user user metric trace report handler service socket counter table 47642
schema counter buffer socket access counter service stream rollback 78086
token token gauge token client debug debug config session queue role value 14505
audit role schema schema user 48323
debug socket host access gauge cache audit token 46452
window metric request window access client schema status debug service error table user 80397
token token token commit record socket role response module report query 41479
socket batch index schema 53485
handler role stream session window update port rollback thread socket 74349
status gauge service debug query index window channel 94753
session client debug role stream thread host 37613
channel value request batch module token session pool error window 93674
request role batch report interval commit timeout value table 86899
timeout agent host level thread field port batch 32734
counter queue retry token status port debug client service record buffer 82118
report pool role user field table table patch audit window schema 94869
stream audit counter retry timeout audit rollback host level debug handler level report module 92424
counter report metric trace user index retry commit buffer rollback table schema 92593
update handler retry host report record host request window rollback level 48159
report role gauge record buffer batch response retry session agent 61067
batch buffer service retry gauge timeout audit 27083
buffer window debug record gauge index counter 92810
batch host access table status schema role rollback handler channel response 69033
table socket update warning audit audit status error audit 56492
service trace module record pool agent status channel host window 18552
access token timeout config metric token service interval request 65314
access request window session rollback debug update access server gauge schema field user window 49684
value handler response index port 22428
trace timeout user access gauge thread channel table role role report cache 10712
value commit schema error error user retry window report host gauge socket retry 15624
index token user audit 84223
port field cache warning update host channel table query 25226
index audit timeout warning 90539
status timeout stream rollback retry 25768
debug window counter gauge user thread trace host 34678
error module value batch query gauge warning agent retry retry 51344
patch interval agent role status stream debug warning request value query update user timeout 21955
agent access stream token gauge response host warning service interval level 90155
response cache stream commit schema config pool batch queue port 71181
window server value gauge config metric query status counter update socket audit timeout index 39365
debug client pool status port update metric query trace 94700
field error warning metric thread counter host pool schema level 46948
counter buffer counter port config debug host config session query counter retry buffer session 51392
service batch gauge trace query record interval role service 37148
query pool record module schema batch session queue pool debug field 52027
update rollback host config channel warning access token response thread 9986
client counter status client config 81689
stream report level server role token agent client request commit cache session query stream 95451
service trace port channel handler 63283
response batch session field module warning 43602
gauge trace rollback server thread 67690
retry role window access agent stream 3084
service server metric agent role 32893
response field socket access access pool batch module module response report 22931
queue query use