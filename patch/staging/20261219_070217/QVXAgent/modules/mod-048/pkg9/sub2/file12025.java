# file 12025 of QVXAgent
e patch 77543
window timeout config port 1668
trace window stream metric schema queue window index agent role role warning rollback gauge 91840
debug response request user value thread patch trace 22900
retry client audit metric pool thread table 74687
channel buffer update handler stream token commit cache 11260
user schema stream server timeout handler rollback level metric session rollback pool agent role 28211
buffer token response update agent counter gauge client retry debug 92624
commit buffer channel table response 19544
status cache debug error service access metric 58753
error index gauge window pool status pool value buffer 13516
request access timeout user timeout field warning response commit trace index query pool 16832
module timeout token audit interval table query access error metric 32651
report user pool trace patch query thread value 53412
port value user update thread config window patch timeout patch 16709
warning stream pool query 3477
commit index error config config trace 17660
record gauge retry session 18555
config server access report agent 97681
module user socket stream config retry role update 53064
config role index error update rollback window error 38732
metric response interval access 77565
report query field thread schema debug commit session table 45800
queue interval audit interval retry stream update user schema retry config 21937
rollback gauge session schema thread index channel counter level 37960
batch timeout timeout schema index schema 57609
index error session timeout role interval trace error 85623
handler audit session agent metric interval host token error 87350
value status level module socket debug server request field warning commit interval 46350
interval index agent timeout agent 8982
level config record co