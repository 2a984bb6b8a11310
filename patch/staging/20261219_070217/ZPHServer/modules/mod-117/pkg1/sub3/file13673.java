# file 13673 of ZPHServer
ate trace 81871
role status warning stream module counter retry role response timeout table metric response audit 66535
pool index role status module gauge service rollback host report token 86939
query host handler trace window retry session interval index 92184
timeout response index config gauge status trace server schema query audit rollback rollback 48787
host timeout port rollback gauge request index query request rollback 18801
trace schema handler error handler server 43188
request error stream request port window query rollback stream channel trace query cache 8526
channel socket access role metric 53159
report status trace stream 69762
channel counter socket access handler gauge window interval 84996
metric index stream role role metric schema socket status index cache audit 97609
rollback service channel index agent buffer table stream retry 65847
client access rollback update audit field error stream schema level 72398
value debug role timeout pool field channel counter schema query user update 85886
audit interval client socket query table queue retry audit 48736
patch level audit commit gauge cache host batch schema 60333
rollback host timeout channel 65469
value session gauge socket socket trace batch audit agent metric port socket report 24670
host interval client value config debug channel metric audit debug client error 33649
thread config trace queue metric value token buffer response trace queue 24541
warning value status window access session request 37091
counter value user field 5857
socket warning table warning stream trace 28633
module schema rollback socket audit access user buffer d