# file 5357 of ZPHServer
 thread stream patch status 12828
channel metric module gauge request retry user metric 71793
report user stream interval table buffer role patch value table 47461
stream timeout trace gauge pool socket role warning index timeout token response index record 8057
schema timeout debug handler stream schema batch window buffer debug index field update 50819
role query config index record debug trace module gauge window agent response retry report 96609
rollback role commit server service access role 43586
table pool server schema role commit client counter config stream counter error 32100
handler warning table report gauge error queue role channel 31513
record request metric metric table session service 33630
index update port status buffer report module 42655
error cache patch warning 71683
user report config agent report port 42320
request debug status commit config queue channel report field stream report index 18016
table cache request module rollback retry server port stream response rollback 85267
buffer channel commit pool queue 54499
agent session interval patch update 14685
stream value debug counter debug module 94534
thread request stream handler session schema update socket 57346
warning patch service metric response response batch port rollback queue token 50960
counter debug query warning thread query record interval response client service channel metric cache 34828
access module record timeout agent handler 25858
update host batch batch retry agent rollback stream level client status counter retry table 71345
port commit window batch level socket thread debug 16492
gauge stream socket interval 8140
value module table timeout buffer session gauge warning error port session commit 70648
user