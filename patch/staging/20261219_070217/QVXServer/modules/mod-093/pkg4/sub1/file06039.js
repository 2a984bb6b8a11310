# file 6039 of QVXServer
al rollback 7595
token counter user status 66060
user role response cache status pool port debug 81113
module index cache handler field interval retry warning query queue 86138
thread request record field server 67717
user table access rollback metric request port error batch audit update 18034
schema service update client client agent queue cache debug 82534
client server handler cache queue cache config module audit 57565
config rollback role handler module schema access timeout record value update status interval 63633
socket schema table session index table module batch 76598
client thread service error session field value role field service host port schema 29421
error request client field rollback server cache 54218
stream service index field client token index client server error 64319
socket window client debug 6107
role cache schema window commit thread agent level port error query batch 54930
window handler warning index token server counter patch buffer agent pool 85501
schema