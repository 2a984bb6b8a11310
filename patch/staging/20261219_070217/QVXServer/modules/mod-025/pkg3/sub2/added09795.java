# file 9795 of QVXServer
config 10891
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
channel token se