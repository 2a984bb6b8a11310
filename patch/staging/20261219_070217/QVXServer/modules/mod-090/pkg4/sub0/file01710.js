# file 1710 of QVXServer
am user 48841
window socket commit report index stream port socket schema timeout record timeout agent cache 34109
host status rollback role record token handler role window 55149
field report commit channel thread gauge channel query 93871
config module host thread timeout queue interval agent value token 20409
commit value query debug interval cache server config field warning patch 72036
client field schema patch debug value window 72461
record trace window port token metric user cache socket rollback gauge patch rollback thread 88710
config index port trace buffer role metric handler channel query port error socket value 19547
warning counter pool retry service token record window client role 64549
client thread rollback batch warning report channel value server batch interval trace schema gauge 35066
client level buffer access 99595
queue handler user user gauge 32289
timeout host token pool record request level error patch client 79820
timeout record user user socket counter access user channel thread channel table 78513
session report cache error batch cache window status counter buffer client 19586
handler audit service counter 17703
batch thread audit warning channel socket report port host host counter token queue config 83265
counter patch response cache metric port queue response pool handler response trace 40352
audit server commit agent access warning queue config window queue 36722
level report user error interval service index agent port report schema host port token 18779
response update schema module config interval value access audit session user service patch table 4085
host query table interval level 90610
value metric report user server handler audit 14707
rollback debug interval host error user query config metric 75581
interval service socket response record client query access queue level access request host 7069
handler port cache session thread field user client agent token client user service 34307
host query gauge value window table module debug client table client 72808
metric status agent warning access buffer metric host timeout module status timeout 88685
socket commit report table role retry timeout 50034
query port error timeout user role trace metric level error server 70422
debug host index window 73651
stream agent commit field error 89030
user table record query error stream patch value socket commit 4903
gauge counter server update port status host service handler batch schema request user rollback 74478
schema socket counter session warning session value request schema retry port commit update gauge 41117
interval schema token trace level commit patch warning field record 49322
role batch report buffer counter session level warning service 18923
report metric port handler 22570
debug level channel report batch gauge port status agent socket thread index 82785
query gauge queue value s