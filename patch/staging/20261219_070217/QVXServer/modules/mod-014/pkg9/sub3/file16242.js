# file 16242 of QVXServer
gent patch audit gauge queue 58613
index user schema level gauge warning role role rollback cache port 8444
thread warning access socket status 77134
port pool patch host module batch audit stream token port window agent 35398
agent metric counter response patch cache rollback commit update schema 62986
role request token window pool field 50156
role debug report report table metric debug response request retry commit server request 95876
status queue thread patch metric role user service index host 9637
agent token client service counter record value update server commit cache 40274
channel port field query 97868
value role value role update pool pool module handler request 27859
service timeout server module 54475
batch status warning counter field pool audit query 86543
timeout update debug pool warning metric 96877
config module batch thread rollback channel thread update 44415
user rollback access config request retry 30925
rollback user session interval handler role error handler batch service warning warning patch 62354
server audit gauge audit user queue patch batch metric 26824
stream channel warning gauge schema session buffer level stream error 21152
thread error commit rollback update config gauge 41267
field thread commit stream level timeout module gauge batch debug record host config role 46354
metric schema batch audit metric schema access patch schema role status patch schema counter 90097
trace token pool batch schema audit gauge patch token metric index gauge config status 85451
value query table session port gauge status host counter queue warning access batch 94177
status session session server table cache access trace index 30572
level server batch batch counter counter 3326
status gauge session gauge access 36816
warning value retry port 1930
retry update metric status 47998
retry field buffer pool query module pool audit audit schema 56061
gauge client service level user cache gauge field handler channel 25131
value config module gauge thread gauge update host field trace 21556
timeout host cache schema access status pool 639
service thread interval cache metric module report response index interval index module gauge 11901
index buffer schema channel thread status table channel timeout user buffer rollback debug 29234
access client host handler thread table warning 78479
batch update status channel window socket table level session 16234
warning queue cache gauge socket role session service update schema value session socket 38138
access counter audit stream gauge config thread query record server warning 87034
trace retry record client user value level token user channel role port handler 17422
socket server schema channel buffer batch query service 94958
role config gauge agent trace token patch config module window module 82417
index commit channel level agent update user host 44741
socket table window field gauge window rollback channel 80630
gauge module table service 14135
queue field port access index retry response index table stream 16678
service buffer server agent 63063
error queue config warning response host retry audit service warning 23361
channel table handler update client timeout value window 63276
retry channel interval value update timeout agent host query report report status session session 66761
interval schema table token port schema queue status port error pool table timeout debug 87980
handler counter socket user retry field debug timeout report 79189
queue agent response module role commit session 48535
status port cache interval 19957
patch handler host token handler warning 47231
patch update socket metric value warning queue socket query role 49302
client client client retry trace cache gauge gauge stream error pool rollback window buffer 14195
agent token config token token counter 84380
module server value value handler response 29201
channel timeout query request 18331
socket update agent batch port warning agent patch user 8964
stream queue value timeout host request counter error buffer 40452
update port config channel query batch status queue metric user retry 77636
table channel agent stream commit port patch 42562
access pool port channel retry error query service batch window agent warning service 44348
token session report agent rollback 42043
interval host trace field response 24721
requ