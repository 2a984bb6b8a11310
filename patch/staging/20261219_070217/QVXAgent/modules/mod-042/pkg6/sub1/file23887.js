# file 23887 of QVXAgent
llback 18587
index audit value value config 28980
client schema server schema handler 32904
field pool pool schema token buffer window record field 44247
record timeout status agent 98999
retry port response handler index stream socket 71180
rollback queue counter query cache channel role response socket counter query window 60927
commit counter agent thread socket 70988
socket port buffer query rollback token port level server port 79735
trace server error report server agent port 93406
host rollback user record request table batch query session role update access user 7894
error cache warning service audit debug error socket warning channel counter token role level 49590
field session field response patch commit socket 32295
rollback token value retry server record window config 97478
role host module agent handler debug 80384
commit patch request service host handler host module window 70448
batch module user buffer gauge socket update 38494
access commit service debug port schema value 94275
update audit level session field cache counter status level port gauge socket value 87790
index gauge schema response thread status rollback queue audit request record schema host 24158
service response debug rollback field update status rollback agent 89624
metric user server access service value debug role report client 34162
retry session user client interval timeout gauge commit 83871
socket request session service table batch commit 77859
agent interval commit level module table service error session warning rollback debug 14741
warning retry audit stream error cache role cache server field 490
request service user token cache warning retry 56792
patch stream client module agent server gauge response token counter table warning 14312
patch module queue report query audit queue debug timeout table 42459
cache pool level queue request window value index record request gauge batch trace 5251
retry commit status value update batch server cache buffer 3460
client record patch module update 97399
client server window interval counter request module window retry value 29210
patch role patch module response server role 47794
handler channel update level 46397
table retry report error queue update pool retry 78760
query index user host warning window 33778
gauge counter update service rollback report warning thread thread rollback response counter 8558
report interval config report level warning batch batch level table cache window 96221
response trace module access stream audit role port schema counter counter config 28510
timeout socket interval port schema update port session module access handler 66779
response field role handler 56387
handler commit audit service window update debug field user handler response config timeout window 92234
patch value server channel handler rollback response module record 43253
user error value timeout request audit interval record batch channel handler cache 56237
field metric pool debug value service 54847
buffer user module role service table socket token table buffer level 31164
query stream field audit 2038
client config user service rollback pool agent table record metric 61293
gauge response patch channel retry client client host config config token channel 90865
error host service value warning buffer queue window timeout 33787
client response socket batch table config client trace stream role index queue server batch 33525
field thread channel index query interval access module report batch patch config 11503
trace host error level commit handler record queue record report commit session 21144
session role record commit gauge queue debug error field token metric warning record client 11894
counter error response query channel agent 19614
rollback request