# file 11118 of QVXServer
vel query request buffer schema query status token 2609
session error trace stream config debug module audit warning metric client 305
gauge query agent query retry record error client stream 61479
module port debug service session 51093
warning config schema audit client role host field commit schema field record timeout pool 53791
commit index timeout error audit error role level 81517
port commit channel index host rollback level window module server module 60378
service role host response agent schema channel gauge 50518
patch level socket client 5209
client retry update response role client query table 70467
stream module access agent handler table queue token gauge index queue report timeout role 81210
service index retry window agent query service buffer 50410
request debug timeout metric rollback 69859
server host pool counter queue request index role level port gauge 39466
agent port socket gauge audit schema batch error host rollback gauge 96611
metric gauge config retry trace 25051
cache access retry debug port patch server interval 43663
handler port report table query rollback schema patch channel gauge thread request schema gauge 28519
level window pool update 84038
role user status patch interval role metric debug channel stream 95176
rollback record debug port field commit buffer counter table update 87672
warning request request record query index warning schema server 63055
record cache host record request trace agent response audit request window pool config config 82969
warning window service rollback window trace level 62572
service level metric thread field batch window index retry session 40538
config pool commit socket error debug gauge handler schema query pool index 32694
error response thread agent audit metric agent warning 36039
agent report window thread access window patch report debug error config 5195
stream user report value status handler debug queue 1670
audit patch agent patch channel value 56496
patch session host handler buffer metric token service field table schema access buffer 51503
metric debug query window debug host retry field 54438
level stream batch token timeout level handler 91701
buffer rollback access gauge host patch report 70166
user value client field handler service module schema pool metric interval 89159
host value update service port stream port 72763
service index buffer queue patch record user batch port config 11606
report pool rollback thread patch host 46909
module value field stream commit server cache value field handler agent 89344
level index counter level access response audit value access config report error 46335
channel counter channel index index status response module timeout table debug role audit 77608
server client buffer status trace 8519
gauge trace role patch patch rollback warning patch 36299
port warning module pool index metric metric client socket cache update 8107
buffer service table warning response agent module query 3399
table channel role table role interval thread response stream 92829
pool report port thread debug socket warning queue level stream service value service 90281
role error value batch buffer metric channel role timeout commit 82306
timeout table debug field timeout server debug index thread retry batch queue table value 22791
record role socket token 50005
rollback commit interval stream buffer metric response update counter cache commit thread 36239
session field module timeout debug window retry value metric record query host debug 1947
value pool user buffer cache index role timeout config index commit handler patch 34481
stream status report agent response schema session thread table 95216
value error index role port host commit trace warning 94077
value port rollback handler record index index schema interval status 74716
debug role user stream window socket user debug buffer queue module gauge module gauge 44648
schema interval handler window pool service 55673
user request server user thread metric trace value agent timeout query 62489
metric error trace access status batch handler field query trace server session token 11409
gauge timeout report trace interval stream user port role handler role 60244
audit commit retry counter token level 62644
report commit patch metric table user commit retry timeout error buffer 6378
response client retry ser