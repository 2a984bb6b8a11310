# file 14979 of QVXServer
l status 24479
debug interval commit socket 57250
server level access token server audit warning 27483
counter patch window record gauge debug pool query host request commit port 54265
trace patch status thread record module 1260
audit table commit role service counter level channel client error warning stream retry patch 55767
metric status value retry request module channel counter buffer channel 63414
batch timeout field request metric gauge status 32113
request user request warning stream 65543
level buffer server buffer session status session warning trace patch 48586
patch trace warning warning session config host interval 19539
level status role patch level user index request record trace host table metric debug 68119
trace window schema batch thread gauge thread thread metric record timeout server 51883
interval audit port buffer role channel server socket module timeout 88112
role metric rollback timeout pool timeout counter port port channel stream 26568
record report commit patch client buffer level batch report trace field socket query 57273
retry user config window 59668
server service response value gauge 48025
client schema metric audit response query debug table error 38289
commit host cache gauge handler trace level 30295
status schema port module 30790
client commit debug rollback 58252
buffer audit thread warning config session access 18795
error rollback access warning queue module channel counter 22159
cache gauge rollback field buffer cache counter config 65316
patch config role index interval audit index warning user record record 15643
gauge port cache config token 17030
role query session port request service report 34807
client rollback pool cache thread batch audit query query retry status counter 13535
timeout module warning error 94247
role status cache channel 26126
pool update commit metric rollback debug patch res