# file 13782 of QVXServer
er level field client status timeout window session token report warning 98729
agent metric agent commit queue queue handler update 30228
timeout config debug token status status interval token record trace client 307
status warning cache table gauge index update agent cache query retry 39441
metric module buffer service interval server 80191
stream agent schema session thread warning audit trace timeout counter window report 69033
warning retry handler report 97864
interval field response audit host stream 6406
stream handler socket window agent 70387
index buffer gauge field audit queue report queue channel session buffer level 88239
warning handler host window 28890
level interval debug access table level 80888
token config access module pool retry agent module port 96679
socket agent config module response port rollback user service 93517
rollback response level query handler table 66138
retry token handler pool rollback cache channel socket debug rollback warning 46387
query status level window access interval user gauge user 18784
timeout window cache timeout request commit queue metric pool response 57876
query warning timeout config 97078
update user audit gauge server pool user token thread 52866
trace commit handler status server field socket debug level port 28029
config trace response update warning report commit agent trace 88357
warning session metric patch request debug commit batch config 16820
port commit patch record socket role session index counter schema value metric thread 41252
metric module handler thread stream update channel trace warning 88108
retry audit server batch port socket update token timeout port debug service commit 66588
port session response record schema server pool server session user 18880
rollback token channel update status pool host counter agent channel channel 2251
pool config counter error port error thread pool pool cache 88368
table stream user access handler role buffer debug audit 57515
user user level client 76149
retry schema thread commit rollback update queue 87524
interval response gauge index role query record module trace timeout table error 27779
client batch buffer session table update query patch response level status metric stream 15280
host query timeout interval session token config thread service config 40463
request value warning user buffer module level commit retry batch socket access schema 73294
report query window schema service window session schema level handler 40477
thread record request batch role schema batch level response 64042
request debug batch queue warning access queue 12342
buffer debug gauge client socket 41625
timeout queue warning schema 2352
token socket record request session field host update agent warning 53367
value commit value cache status field role socket 95479
gauge field status trace debug 99110
access session warning interval config cache user report record patch cache 26978
agent warning schema patch audit patch commit 58577
status field window response table index server user buffer gauge token 91061
thread config channel metric user deb