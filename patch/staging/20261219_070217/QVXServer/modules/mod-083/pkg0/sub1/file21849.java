# file 21849 of QVXServer
hema session agent 22309
value value batch pool module module pool channel 95886
request pool thread gauge service access batch timeout 40321
queue index status server index handler window gauge interval rollback channel patch error schema 85819
role access queue config gauge metric record metric rollback status 82062
index cache warning role trace queue queue query agent agent 43592
access role config thread user socket level 33503
retry server level schema commit 42895
debug token counter debug table timeout level client level error pool batch channel 42854
response status client counter buffer role module 53107
stream pool queue counter trace host access debug retry cache timeout 50894
config patch module audit 85381
report window commit channel report report 95154
batch buffer timeout module host debug buffer table access channel 16178
token thread batch index buffer session stream 92614
window module error record user level access debug gauge metric retry index access trace 35516
port role report channel access timeout field 29726
patch metric index field agent table port warning update value 57047
agent config host pool host table error role pool client socket record report 96725
request error thread status role port session 31668
cache timeout trace retry buffer index access buffer trace table update window window 95256
value query value level user metric access queue status status retry cache host batch 80733
agent rollback status counter buffer report pool host socket 33166
level value table metric schema metric 59406
index retry server gauge schema patch client request user audit metric 53787
batch host table agent error record thread 37836
request value client update socket module 91280
commit warning field cache de