# file 8437 of QVXAgent
nter request stream handler timeout handler queue gauge trace 93634
stream record config server config client field 63842
token module metric response user token debug socket batch server user channel module 33236
patch stream debug stream pool config 10891
timeout channel status trace patch debug interval 70703
batch module interval window table audit queue 23826
channel metric window server socket client role counter pool config error counter host channel 47096
server role user index access access socket metric record metric handler 26476
token user buffer pool batch 41997
report metric retry value role window stream role interval metric commit 71127
audit counter batch config buffer counter stream query 54186
service channel queue stream schema trace commit commit update 20438
trace rollback response query thread 12715
gauge metric metric report handler warning field agent request session error 55643
interval value window error buffer metric report token cache 96581
server metric role module debug debug update queue patch port 50977
user pool queue handler field table token retry batch token host 20266
agent batch index field service token 47491
timeout metric role schema agent cache report patch response retry access 30071
channel token server config user channel interval client debug module value socket 70688
audit field level window window config server 36702
role patch stream schema trace audit token queue service record port stream 70591
audit access client debug error user commit host access response query session 57120
module user counter warning socket module client thread client config trace record thread gauge 41509
pool window retry thread server 27565
request sche