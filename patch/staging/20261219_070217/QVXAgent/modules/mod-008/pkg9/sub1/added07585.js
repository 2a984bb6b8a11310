# file 7585 of QVXAgent
nt schema module 15448
request host status service agent socket handler 32797
update response role window timeout service pool pool 29780
interval timeout patch cache request 81402
update level audit config 99563
request handler field query thread request 40709
session index client debug 62857
gauge channel pool debug socket error trace retry 15885
user patch record schema session level port request role 66123
thread agent metric role field debug host table channel 55116
access window interval handler status batch metric 49085
client agent pool access buffer cache 22773
queue thread metric commit record role table record batch token rollback 77202
report counter timeout handler report audit timeout buffer client session host table trace 6294
audit update handler host index role schema client queue 88256
socket rollback patch user level 33396
channel buffer access batch socket 96683
rollback update agent handler request value token port client 16663
query buffer port session 20056
service index interval trace warning patch port field value retry 66102
commit stream cache error rollback config metric buffer commit retry level 46830
warning cache response handler 69335
level schema session trace port module metric gauge 65500
server socket value buffer access config gauge 13691
service agent commit gauge record token 13571
channel window agent timeout patch audit agent handler socket record channel gauge role query 84720
socket retry counter thread server user thread server stream channel host audit module 31614
record metric retry query access table access gauge buffer stream 89393
cache report level user update metric warning buffer agent 19476
socket interval socket counter commit client queue module access queue 37744
socket rollback buffer client patch warning value 31604
warning metric socket field field config 23458
agent retry timeout record pool report user token thread level buffer host queue 11311
module pool index batch socket pool warning 40977
pool warning report level 42239
warning host client warning update 91164
response trace trace value module warning schema token session socket batch 28753
schema gauge cache user field debug queue user agent error agent channel query batch 68221
index buffer service trace stream thread module host token thread index table 26641
rollback trace query report audit query value table role server request agent table stream 7814
commit socket response trace agent client interval update timeout record token token session 56511
handler commit stream report retry window warning cache retry pool 58854
field service field session server role counter report user access query 97169
buffer commit stream module ta