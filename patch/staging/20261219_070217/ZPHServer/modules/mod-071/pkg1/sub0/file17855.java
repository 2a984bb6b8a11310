# file 17855 of ZPHServer
imeout rollback value stream queue window 99526
request pool token cache error user record counter retry pool gauge timeout response handler 70791
counter warning agent value 7295
debug host level handler index service response query token 38046
metric client buffer patch debug retry debug audit handler query socket record 79759
queue query pool field retry session batch 57524
warning report stream patch status rollback session patch module 14453
counter socket trace commit token record session status socket request update query user 71843
stream counter status role port stream service interval window warning 90679
interval debug retry counter response error 7890
query update buffer handler warning audit schema field 61469
retry batch record agent record client cache role 29082
client pool record commit request 18614
session queue socket field client 85106
schema server buffer query status rollback batch 58030
retry commit socket commit 1293
stream request debug index patch 63241
role timeout response audit pool config agent 39478
interval response retry agent patch table counter gauge response user value 45278
batch level counter response response metric level patch counter debug retry counter 1719
schema stream timeout cache server 22308
interval batch user response 30022
patch config timeout module table 56409
queue interval module user schema stream batch module trace record debug error counter interval 57285
queue handler service warning trace audit host queue schema 85227
level response report thread client error module service request patch patch cache trace 29351
pool client gauge channel user service warning schema 60827
query client module server trace record query queue session debug status value token 27994
interval module service patch schema 4953
server stream stream warning rollback channel buffer client counter agent error 9768
module trace server session access metric batch update 98080
pool pool token counter index 99959
query warning audit client trace rollback channel interval record gauge value query commit 47453
error rollback client table pool module buffer service request queue counter 41528
server queue batch debug rollback interval error patch service module port timeout update 44397
buffer batch status module host 87330
level status token metric field retry table 36394
handler schema queue access thread stream user agent service value session 61795
host schema commit metric index query warning report role metric buffer socket 34054
port client field error 3603
gauge query batch warning 82194
query commit query query rollback status port client retry table report access 88300
channel error window timeout server handler error access server commit debug metric 89395
timeout value debug counter timeout report status token index handler session 6209
server interval role queue warning commit debug error error access service user buffer level 75668
schema patch value report 90803
server response user timeout table retry record 36362
value query report queue status index error report session buffer rollback status client 35825
metric index audit host metric index retry thread patch schema service gauge timeout rollback 31505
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
index interval pool c