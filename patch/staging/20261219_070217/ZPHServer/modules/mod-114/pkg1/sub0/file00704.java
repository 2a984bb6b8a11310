# file 704 of ZPHServer
t trace access module batch user rollback field warning status 50449
config user batch retry cache schema value value schema 58424
module status host debug port client handler timeout record audit index 82958
pool gauge level table schema level agent 67185
config debug schema status pool warning server response channel token request 31898
server table session index module metric 38581
socket agent token patch service retry server 45250
value error timeout port window report index host 5828
debug update server report stream handler debug record 45933
index index metric service role access table error client record 2618
patch session warning queue warning audit token index retry debug audit batch cache 39409
batch counter query level 29978
metric update role update query batch port 61313
token cache audit host batch module buffer field session 71777
commit interval audit channel queue module retry access warning 85192
counter thread buffer cache rollback batch 42933
error batch server query module 56016
commit batch batch access metric debug socket server 35651
debug interval trace gauge socket gauge 57998
service port batch token commit metric response trace service service stream 5372
batch gauge trace gauge status handler channel report port 88921
level handler handler config query socket interval error 99798
patch config counter access 70984
error trace report queue status pool debug 76750
status field agent batch 50592
report timeout timeout commit trace role audit queue pool status report session 88614
metric debug commit socket trace table warning client 64897
module thread thread handler token table thread request value module agent 52173
counter server service queue table error server