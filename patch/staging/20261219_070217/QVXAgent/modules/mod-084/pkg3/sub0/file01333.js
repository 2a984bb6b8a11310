# file 1333 of QVXAgent
ex 38821
report thread cache field module warning window access metric level access commit 95720
role pool channel schema config rollback config timeout 97067
warning schema session query commit patch cache 44652
config role stream metric retry commit socket level report host buffer level 39980
queue module rollback stream metric counter batch window role counter 91601
window debug rollback channel buffer field audit status 79831
status window client patch pool warning interval socket metric buffer commit config interval 75298
service table user server server request buffer counter 54999
host pool stream session counter timeout value 58804
patch counter role agent session commit session report interval 51122
report module retry cache error thread service agent 11878
service level warning debug index commit 36587
gauge level port table service value thread level rollback table 52885
token rollback window access trace 88019
index buffer schema user role socket timeout access 93226
index batch error debug warning commit queue field counter batch 1932
batch service retry batch agent agent timeout config schema commit gauge debug 40362
server audit queue module socket counter pool debug status 30605
config interval table value server field host pool 88936
retry thread interval token 38914
status agent table report response timeout host retry cache module timeout port session 77325
query batch pool service thread port update user metric response host 89027
pool debug role interval level role window index agent trace module query role 11348
response trace commit port queue queue debug host 4221
record config rollback audit cache cache session schema agent schema debug 52651
pool trace retry rollback field 33223
queue counter token warning debug module response cache port table status window 78885
timeout level port commit warning rollback pool token timeout handler counter 71574
pool audit cache thread 20144
debug port patch stream agent table retry retry buffer window response batch interval 53821
response counter value gauge record stream socket schema handler counter value 36237
value role field config value queue schema counter audit 59588
user queue patch record agent session 50170
level report counter agent access 74983
channel module role table access response level 61028
debug window schema server retry cache port record buffer rollback cache 30914
status report host buffer queue thread schema field status handler service 89163
record session queue warning table 42630
debug audit user index 72247
cache query level user metric role batch schema host 56074
rollback record error token server update handler pool thread thread gauge counter report window 50655
retry service counter channel handler debug host response 29771
config schema table token status retry socket port stream commit update schema interval 3525
queue field index field role 30397
server agent buffer counter update counter module commit response audit service 97621
error batch schema role level patch query timeout thread response handler debug metric role 44876
index update cache warning patch host window host 15120
commit counter cache agent user debug interval 30851
thread stream timeout debug server debug channel timeout 47138
service handler metric query debug service token report query 68282
counter user batch audit user access access rollback queue report buffer interval metric 22773
cache config gauge channel cache batch update agent client service response cache 62595
trace level update cache queue handler warning update window 97424
interval role gauge retry access 29134
level module session audit table server client commit socket batch 65750
level config window module table table table patch metric index status stream query 5098
value window trace record handler window handler client user metric request 66593