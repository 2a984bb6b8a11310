# file 23085 of QVXServer
etric server update timeout query config status pool warning response 426
cache handler response interval batch field audit host role audit status gauge 94607
access timeout request buffer handler gauge host interval session update access channel response 39827
queue queue error commit window service 55930
interval socket retry channel socket table socket audit cache query query pool timeout 14653
pool window schema gauge commit buffer user 67271
request debug counter access socket role request service error client user socket 61217
value config pool index value error query field retry field pool retry 46442
buffer level access request report cache patch schema buffer access token counter 42772
role patch table status value user client port queue interval gauge access 98884
report schema stream retry 42523
window index status client user cache response table pool host 79876
update service socket interval handler service report 58458
record agent schema role table field socket level buffer patch request schema service 73792
query socket host query port 82292
thread update trace interval update batch audit report buffer counter table 75241
user audit trace client request token window counter buffer request report 68640
socket user table service warning pool warning module 2541
stream token thread config pool token table timeout pool access cache 21412
index host timeout role batch value client field channel field debug 22621
stream record access socket trace pool handler buffer 55426
module table server value update session table commit record counter audit config client stream 97588
debug metric queue interval port token request channel pool handler client cache 57886
buffer module record update 25049
query error counter timeout module handler report socket metric request client 27394
warning stream thread host patch gauge response service level socket handler report pool 69114
schema socket window audit patch index stream handler 64004
commit request client level response record thread request 26828
warning client agent report access buffer patch 75487
level patch field warning token gauge commit timeout level handler socket request 33441
request warning token value timeout field error host thread stream role port server thread 94228
config rollback pool socket audit 91122
table debug batch counter module token record service user thread queue queue 26195
host service stream handler server debug handler session batch stream rollback 64592
patch batch service retry channel update host interval interval thread window 51902
host patch status agent query host channel patch config index 68312
request response counter cache socket buffer 85860
response queue token retry access queue level user audit interval thread schema 66182
request queue config stream update field channel 84956
cache socket agent module warning user field commit query schema 56963
update interval interval batch error record audit gauge 60600
index pool response interval record 77390
request value user error rollback access value schema pool 28448
role error warning batch role debug report commit 8916
thread server value pool token status interval client access 72524
counter report value debug batch 81910
rollback query record batch index service service module channel host retry 80600
gauge session token socket stream window 13833
port schema config retry session service agent user status trace pool warning queue 62737
pool debug timeout server socket update buffer service 64446
buffer role token field session 29925
query session handler level buffer pool commit value queue batch queue 93712
host module handler patch warning 6987
host field socket channel token patch request audit 40909
token server client rollback role level agent trace schema patch 41085
batch commit module thread pool request buffer 3551
buffer error commit access commit trace handler retry query client window field rollback timeout 76867
retry interval socket update token response buffer user response counter window level 33762
queue client status config metric response socket 84312
socket socket client agent window 32468
queue patch request token access socket index 84915
record level index counter batch error socket 58966
audit pool table cache patch status report schema index error patch field client 53300
report interval table channel handler status table 88185
port update buffer value met