# file 19402 of QVXAgent
d 19782
queue stream batch audit update agent field 57723
level error counter config agent patch query 34191
metric host module window metric 89596
metric channel channel handler window value update queue patch retry retry timeout 62727
window metric warning retry level handler pool value session 67332
commit value gauge error trace request response server queue schema socket client config cache 90768
report user retry thread level thread module handler buffer window queue retry 24253
timeout counter report thread token 59554
batch gauge value handler audit metric patch patch host batch 96516
client access patch record port timeout status index query handler request 33828
server thread host channel counter gauge batch batch metric socket handler response token 4843
queue channel config token module agent host table handler 9138
socket socket user level debug status window status counter session thread request 80408
handler client audit thread agent counter counter 5529
role session channel client server metric session 56687
counter thread buffer error response module module 2944
role error counter config token 11384
service debug token audit service token report 11654
user warning record field server record channel module socket commit update debug handler 20342
window pool table interval pool query gauge token port error report audit 79122
retry index counter token thread metric audit service table 24946
cache patch record config token 69704
service channel rollback batch user response rollback 9579
thread level retry report commit gauge batch session gauge 25755
debug buffer response rollback index table warning 5499
error host audit socket 6274
field record warning counter window server interval value rollback 16801
agent request timeout index record access client trace error debug update config 23082
level handler cache token record stream commit 40925
handler report access port port 94636
response index buffer retry level trace channel metric module 51886
agent port patch module window error debug channel 22327
table record gauge handler handler access value status handler response 33871
buffer table audit response query schema client cache 20528
counter warning index session 31029
client request counter thread request module queue user cache index request value 99363
level interval channel counter 14493
index retry level queue status module commit cache handler schema field 51574
handler table interval response rollback user port field handler channel pool response user 79246
user record retry queue server thread debug role status batch 87815
cli