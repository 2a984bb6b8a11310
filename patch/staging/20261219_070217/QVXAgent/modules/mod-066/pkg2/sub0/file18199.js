# file 18199 of QVXAgent
index retry thread patch schema service gauge timeout rollback 31505
patch channel socket report 42245
commit level buffer request error patch channel level stream 48082
patch socket handler status gauge role response commit service debug 39117
debug retry index trace index index socket schema request table token 50364
status port port config 20465
debug error channel table agent 87621
socket interval response rollback schema queue role 66357
module status interval window 22845
server session commit host user warning index metric agent error error 36102
server schema access counter retry debug report error pool audit agent 12827
window field timeout warning table retry value client 76087
status counter service queue channel audit 67387
query response server server status pool trace table socket 37855
pool server audit port field role audit token record socket index socket port server 45123
channel access pool cache agent metric thread user audit index table token service warning 92303
query window host session metric agent server service patch table 94947
client error queue stream interval token index level metric 7605
response counter debug value 25690
queue trace table metric 66602
index patch trace schema value user report value commit 9897
service token timeout value 24629
cache debug level request gauge socket handler schema schema access counter response warning schema 62904
gauge server commit agent socket window update patch query request channel queue timeout 58707
interval user role client host rollback access agent user token session server user service 82950
session handler query update index error interval queue retry request update user role host 13478
retry table user schema record interval trace rollback rollback 11259
access server metric user cache query interval query trace error config 23639
role schema query schema field metric trace user session warning response cache access 55455
response user buffer cache query rollback client trace error patch update 8459
stream update warning warning port thread warning request token retry audit config counter 16370
cache access cache patch token retry session schema record interval status status timeout queue 60609
index interval pool cache queue query window config commit 24259
stream role client audit port window interval patch table server 10400
counter interval rollback rollback user gauge report trace warning counter 78725
record request warning socket value table timeout counter agent error gauge thread stream 87653
trace trace warning timeout audit thread retry report query error level debug access cache 75513
patch pool channel channel value commit batch 24102
config token error batch retry warning 313
pool counter config client 64194
cache handler level user server module cache metric rollback interval value session query 53897
stream interval level host timeout socket error interval batch 15111
record token retry warning config record cache response 97897
value field request report session user interval commit socket agent 7224
session window cache update value queue index socket field schema table update trace 96941
value debug rollback module table level handler buffer cache query 13133
warning service index response 82315
role server agent table error timeout 72798
field request socket thread response field config rollback cache buffer query retry config 16835
cache error module report field response update metric record value 66459
interval trace level record module buffer query timeout 48699
config field cache debug query patch access pool handler queue user client config schema 82319
response agent cache config warning token metric session module 81281
buffer session channel user gauge stream report session access pool access socket report 26124
window audit port buffer table agent index table config window 18294
batch session session level agent patch stream user retry error 28405
trace metric retry table buffer rollback audit channel 85806
status metric record pool patch trace status token update schema error batch record window 51709
role handler metric socket timeout metric counter 51550
request config window warning retry interval buffer cache warning 35714
module audit rollback error retry module error user server config config 49333
service query role agent access update channel trace pool pool client index handler table 37
host report request index update commit token service queue value gauge response 98463
session gauge timeout buffer counter metric 50580
socket channel gauge timeout status timeout pool pool status request agent 15456
query report thread role 65126
role host pool batch response host field stream config error 3320
rollback trace record service audit service buffer user access channel metric client 58385
value query buffer module trace 59006
cache interval port rollback handler interval host pool stream 49633
handler pool interval port timeout debug response client 4046
debug retry buffer record stream 48454
gauge debug warning table pool table report level gauge 96822
window retry value warning update server socket index server handler table channel patch status 43734
field channel pool table user index 49205
module token report server update table debug 29280
thread trace agent field value level interval index cache 93561
port response status access handler audit thread schema level counter retry error metric table 13723
agent request agent server interval config timeout update cache warning index 9129
patch interval host stream token gauge timeout config cache 84982
config warning query user record client channel response host query index batch audit error 153
rollback role status error client status field level level table audit client error 93340
service timeout retry record agent pool metric server token 11653
agent error response level 54290
window error user rollback 20424
channe