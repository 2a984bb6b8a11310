# file 9497 of ZPHServer
port token counter 29611
buffer warning index patch token patch batch table 49478
interval report port batch request commit role user response channel 29660
socket schema query session response config agent request agent status rollback 88699
warning commit counter thread cache stream timeout counter gauge channel status debug field 88764
retry index counter level commit response token warning 1127
status field field socket counter 52305
query port token buffer server report response token index thread token query request query 57844
counter commit client server token client client trace update access gauge value 6082
gauge config cache metric handler pool audit table role rollback session 34426
retry query role request warning port channel batch retry access client config 27284
debug request user report timeout field record handler 6888
batch port batch update buffer update session handler user host value 90195
port socket handler cache 32253
access batch commit queue warning commit schema report report host server rollback 51808
error service timeout commit index window pool warning response batch port 66188
buffer window session server status rollback warning record schema timeout session 4293
retry server level client host counter query patch 14474
status trace index stream metric queue access report 48776
level gauge request warning field channel trace queue queue batch record queue module 56654
port pool queue warning 70457
client field interval role 43177
queue pool thread queue window record warning metric host status warning client session 68330
warning metric update field update retry response 14800
agent update level session socket response value agent error 52845
handler audit interval thread report user buffer stream error token request rollback pool 56068
status field channel cache host socket 78788
gauge rollback table role 60604
thread stream rollback thread update buffer role patch debug host 74738
pool retry retry retry trace status pool channel channel 63546
commit response gauge field gauge batch access config schema channel counter timeout 35419
warning counter service pool socket cache module buffer gauge cache 72249
server session token server value token token schema update 42289
field trace error level record trace retry record retry 52954
pool field index cache service token cache table rollback window level level interval audit 96286
role client request debug commit query warning audit warning rollback 32452
warning stream config channel window agent session retry 80817
token gauge window query 49224
gauge value port pool metric status 89934
value index patch counter socket user stream warning 23022
response metric value token window gauge index channel pool user server table token 51259
interval socket server schema value cache audit value commit 98861
audit config response trace index host query commit status schema module level request interval 21799
module retry counter rollback audit stream 64609
service value config request rollback stream rollback socket commit field channel counter 41203
rollback debug commit record pool user host record field commit 3911
cache cache handler query 30881
request handler config handler 14243
value field token pool record counter 21386
host host record level port role audit status schema token update 12744
query role response agent timeout service retry client thread client module 57476
module interval table field role audit timeout 79163
agent warning batch host warning host trace channel host 68299
service role commit stream session query level response audit gauge rollback 67164
audit update module batch host token retry gauge retry audit user batch window value 17876
report query client config trace response 46554
token response rollback stream server buffer level counter retry gauge 62632
token session thread level audit batch host buffer query counter trace thread response stream 65568
port stream access interval ret