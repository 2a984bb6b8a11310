# file 19704 of QVXServer
r port access thread socket client request schema 80308
cache queue commit record token window handler port counter 3463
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
queue interval update patch config user table h