# file 13818 of QVXServer
 warning level update counter level socket patch server value record thread rollback audit 38885
value counter queue retry cache role debug timeout interval debug handler interval gauge 33310
commit error debug counter update retry 64751
field request report request update debug debug queue service rollback rollback rollback update trace 81871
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
module schema rollback socket audit access user buffer debug commit 10062
index socket counter queue record error status audit retry agent warning request stream 94259
stream table retry channel counter record request request commit record rollback report 21041
handler service server host report warning debug gauge buffer window service 50196
trace retry host query channel batch report error session stream retry cache level 35646
rollback counter module session window buffer channel gauge timeout server socket error buffer token 72044
stream batch metric query cache buffer buffer server handler queue counter 15620
trace table counter role 19024
role record audit response port timeout stream thread handler buffer service trace session 66698
timeout role table table 66669
module field report level server schema warning service update 16438
pool trace metric commit client stream 62531
thread update update audit request counter request warning token commit 49343
retry access handler timeout pool channel window retry socket warning access 82366
batch query socket agent user metric update window channel session stream channel rollback level 39604
window socket request status window 55164
level handler debug cache response level counter index 56719
module port module thread 86643
error config window level thread config user 65250
service agent handler access update thread record batch host agent access 7432
role user service config record buffer table status server agent 63136
thread server update agent 56641
error trace counter report report error socket stream index 12690
field request handler patch counter value counter query gauge service response timeout 93533
stream field status gauge 17158
error value thread service retry interval module metric metric channel user service role