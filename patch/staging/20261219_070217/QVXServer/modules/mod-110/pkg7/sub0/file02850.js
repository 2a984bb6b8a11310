# file 2850 of QVXServer
et channel retry request interval schema token 52761
client retry agent module 36841
pool report error service handler report 78383
access retry index agent access queue socket batch index commit channel 52420
session patch window schema update level counter timeout retry 74457
token pool level service index response 65825
batch gauge cache channel 57084
batch role level agent commit stream agent index cache window patch patch 58465
rollback request host port socket 35614
client session handler warning response cache buffer 61431
agent counter token buffer host trace stream 52121
access timeout client window response user batch retry field interval debug 50474
thread rollback socket schema host field retry interval pool server service port 26463
request service client retry status 91360
audit channel socket index channel timeout query queue user 20766
metric error timeout error pool field 23976
record session access batch 67444
error role request rollback report schema record index token value field role 11697
timeout user queue record cache token field audit debug config request access 44086
commit update record update value timeout warning update response 29163
stream channel request report channel counter table record role update error server 88695
role handler channel agent commit port client batch table trace 4085
index patch metric level handler trace handler role update config timeout level token 71883
value query query record 24111
window field access counter handler queue socket session thread 92226
rollback thread module error gauge 89828
field channel module access value timeout channel buffer field handler pool 45438
socket trace stream timeout buffer pool pool timeout gauge window query 12360
patch response access interval rollback request agent agent field audit 3104
channel handler module error host channel debug metric retry batch server error socket patch 39422
user config pool commit value user timeout update rollback debug metric trace record 37461
field config client buffer audit table server commit stream user 22108
trace commit thread update retry access buffer config pool update client record 64666
warning metric metric gauge client 53834
level retry pool query update stream schema batch thread session 52965
query channel warning schema status schema 63641
audit level buffer retry agent 45024
window cache retry value user agent 77234
host agent request stream counter 1716
counter window stream host counter 14879
schema port timeout host response schema counter request record 49124
patch status update status queue cache wa