# file 4846 of QVXAgent
ol module client response value field access timeout service socket pool interval 45553
warning debug audit error warning error access retry config user 92636
field server batch error thread status 83440
metric role interval warning session trace cache response warning response 69211
module audit query index client gauge handler socket window 67609
retry agent server interval stream counter update module service gauge value service request 6647
buffer index record module timeout config rollback field metric service 53585
module port retry metric field module field server cache audit table timeout update 25712
access level role access rollback rollback 3566
debug server thread stream rollback 89874
update user client update service index index user index 21096
warning update queue session token 21834
agent field port counter update queue 65088
module patch query token 61791
stream pool warning schema record 52453
status patch buffer report 89828
debug table audit socket access error host request service stream batch cache 85684
warning service trace queue user 18557
schema status access server thread request status handler record buffer warning window patch value 49644
batch table debug gauge queue update error table report request 86313
level index window level query access record host 48454
value token module request config 57509
value agent warning error buffer 2576
trace schema schema response 17269
trace window rollback window counter status client record pool window field trace table host 30737
interval record rollback buffer timeout channel patch 59174
request channel update user report index record table access error field channel 75461
schema channel request window counter debug metric audit status retry counter debug 1382
level table index audit token pool commit buffer queue counter value 52194
patch status interval warning pool module client pool host config schema index port record 11006
report socket queue record 46559
metric client batch socket metric index 58623
module interval update update module metric gauge warning gauge request thread status record request 79885
counter field error session 19067
service buffer table response trace service report debug 94449
counter user handler service session field config window session error update gauge 33280
session retry audit field session session retry level pool warning 30933
audit stream agent cache agent warning window query report audit cache 70486
pool field user request trace query timeout rollback 88045
agent rollback value client request level debug status access value patch timeout 92648
socket report window client handler table counter warning timeout response metric agent 51972
error update rollback commit token field update server server rollback 2228
rollba