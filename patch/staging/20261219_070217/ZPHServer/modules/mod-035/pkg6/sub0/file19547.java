# file 19547 of ZPHServer
role access 33411
thread client patch query user token client config request rollback counter socket agent 49722
counter metric status server buffer audit 94501
thread queue response patch token 1296
schema handler record request record 21605
query table cache update agent error agent 18
access server buffer config thread 76971
module server queue audit commit stream agent port update role user level level 74519
patch pool access pool record client field socket metric request port cache session retry 57081
table token handler cache warning role 61656
schema channel debug cache role update server query trace buffer config client table 53498
batch module access access cache value service service value metric error 78160
response stream interval user query field config agent rollback report error host request channel 21770
role response request value 38355
commit batch config token record response 86516
client request gauge module user level service socket module patch window audit field index 85589
request query module config agent role role index trace access 31106
pool socket port schema update thread request error trace stream handler 89447
cache field client error buffer token gauge retry cache rollback index handler query interval 27998
stream schema thread timeout index metric error debug role error server session 1447
socket buffer port user field field interval server service interval access patch 91411
error table channel socket gauge thread client schema warning 7946
session buffer schema user q