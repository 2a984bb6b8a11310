# file 14353 of QVXAgent
8954
session error value handler gauge rollback cache commit trace agent field session level 86558
debug queue status config queue session table handler patch table thread audit warning 27758
module commit record index role request session table 73258
queue batch service server channel pool counter 20526
batch thread session token handler role interval request queue session host warning value 24134
update timeout record index window queue token user status role status pool 4362
trace error audit window buffer record metric channel access index query request debug field 39678
retry field error port debug index 14131
response token debug handler server module interval 36669
module interval access host trace status pool table 65231
counter update counter error update schema cache field stream thread request agent audit rollback 97203
record trace module request response trace metric value 76206
record report buffer record agent patch user thread update level service agent request trace 35324
port agent response server batch thread index retry host client level report schema 88419
host user handler role counter token retry retry report trace buffer 17053
pool batch access debug 26463
stream status stream port window table value stream 19085
metric access host role patch token report record 89924
server commit retry stream warning 95551
stream window trace handler queue socket audit counter config buffer module config 43021
index level gauge module cache 88952
module schema batch commit session config client interval config interval cache 82079
buffer error table module buffer 64824
level record cache error thread 5345
pool stream port metric response debug port 26152
host batch timeout status 6316
schema buffer request value user metric table port 10752
cache level service channel schema pool config error role pool config query access 88312
handler client trace role socket buffer request warning 16876
record buffer rollback gauge channel metric metric request cache 7345
status commit host patch update timeout response pool query 65211
status status client channel channel record user module request 36312
patch level report access stream stream report metric port audit 34548
server status handler field audit patch metric index pool queue pool patch 66218
access stream request field error port 