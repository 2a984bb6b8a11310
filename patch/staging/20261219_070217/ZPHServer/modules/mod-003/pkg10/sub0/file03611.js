# file 3611 of ZPHServer
response warning update client handler client report cache audit 72471
warning port queue value patch query 90462
response trace schema client window pool metric level level table server stream window channel 42058
request query thread trace request 23751
rollback socket metric trace response thread window queue 34532
port gauge client retry index field update query channel response 96251
port session session warning timeout table value 13646
commit audit pool window window gauge timeout pool 65466
thread index user value patch client schema retry batch port value 97036
socket counter host socket role channel client gauge socket port 62150
service user buffer patch trace response index commit service handler stream debug 10565
handler patch status request commit cache query report update gauge counter update patch 13420
module debug batch cache 76442
module token port interval client buffer thread service metric value 53225
buffer trace metric access patch update module retry socket level interval window 59650
cache metric audit index channel retry user host role window counter 14512
role query thread metric batch batch 60499
debug host level counter user index user handler 67076
update status socket agent 85988
counter field server service gauge patch socket report field 62945
schema window stream config timeout cache 37657
window record retry counter error error error metric schema batch error thread error interval 43345
request client status host service rollback 11276
counter window stream record role warning response 58098
query table port patch server debug update update stream retry access channel 92135
commit status host table 12166
counter batch patch client rollback role debug pool record index host 13730
rollback batch thread request port 34925
request retry gauge gauge token host 94119
batch interval query session trace module warning field audit patch 7526
access module user service value access 30773
buffer table pool rollback level 50953
service trace request audit session field pool agent index request session value 55732
token audit pool rollback rollback buffer