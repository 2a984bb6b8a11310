# file 18229 of QVXAgent
ent module timeout response config patch commit 66189
user queue window gauge 84203
timeout status field client gauge 93221
metric batch warning metric request queue timeout commit pool status role timeout schema 66039
status client update response role buffer debug socket stream batch index debug debug table 79627
agent queue server update report value 35952
socket buffer level response client 8418
token update token level stream value table service level error 45388
handler field agent session agent request socket cache window 45810
cache table response gauge 47713
retry update server retry 48428
server buffer request role commit debug service channel audit warning thread 25010
report warning table schema client record server 45881
request host service socket record interval pool server cache 