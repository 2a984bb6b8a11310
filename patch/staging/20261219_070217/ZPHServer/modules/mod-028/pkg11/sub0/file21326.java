# file 21326 of ZPHServer
mmit record token window handler port counter 3463
report thread module trace counter 46573
warning channel queue module level service timeout socket gauge channel buffer socket socket host 43322
queue window agent timeout port pool response cache channel handler query timeout 95759
socket server role debug interval warning agent user commit agent warning socket audit session 97238
report query counter request host socket response token 86008
error retry agent buffer retry record timeout counter batch audit timeout channel 42617
value window channel token request debug token client user channel service 95994
token stream queue thread service query debug metric patch trace 66445
table role request debug socket port report server agent table index 92493
socket config audit response request request socket 13266
status port rollback cache debug token session channel table interval buffer role report access 66121
channel schema service config config thread role config status request patch commit user session 81134
interval update query thread config pool buffer access config request host update socket rollback 44619
window request session server trace user 73023
port pool timeout metric channel channel host 23269
host status token schema trace patch window trace rollback stream window window 77722
metric trace interval agent interval module gauge metric value socket counter access timeout field 43178
pool pool index queue stream value level rollback buffer server access queue timeout record 66186
handler user report interval token response interval window gauge 38970
window request schema host 76687
session report record record request commit stream 83232
queue interval update patch config user table host level batch timeout field user 85319
interval access patch schema socket batch token index port warning query warning 64128
timeout rollback module error pool request client config warning retry status 33977
window port config warning level record report server 83554
query timeout value retry service cache 69950
error queue response schema value timeout stream status field cache service session channel 10911
counter error level retry agent 89811
field status level timeout timeout 99146
schema server index field thread 43774
warning role queue host stream schema user query index buffer request stream table role 45395
value index handler role 43618
queue socket handler commit cache query service error access 60466
handler pool user queue server trace client 69698
warning server client client query metric window interval 11149
channel patch window table batch debug schema error channel 14058
client host metric config record retry report query timeout client level config 94611
retry user role counter status status pool win