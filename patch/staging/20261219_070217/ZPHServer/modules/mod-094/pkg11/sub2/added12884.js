# file 12884 of ZPHServer
mit batch record debug table 71538
host table commit token window config client report debug trace host agent 38843
session commit response cache token patch field config debug counter pool gauge commit query 81237
value channel user record query handler thread audit 56843
update pool metric server channel service report timeout window 84119
port level session cache counter 22406
status timeout client access debug thread rollback stream server user field channel host 95579
pool pool timeout update server buffer field pool module stream module 23966
trace socket config user role socket 52751
client port window socket report query report buffer response status schema 37446
query agent audit token retry 58742
service interval response server interval metric buffer window host token window debug 35487
host record rollback window 62937
schema config access value gauge token 39084
cache role gauge role buffer access window module report handler 16961
stream pool field request client port trace interval stream record 36610
server value role buffer record record error value 41359
counter window agent window update socket 52873
record buffer patch user 10184
audit field socket record commit config service record record counter patch warning channel host 54354
host retry queue batch batch channel config record record update patch rollback buffer report 28858
debug patch warning access schema debug socket level channel field queue retry 43492
buffer trace timeout status module audit trace access metric 32083
buffer port handler service token stream port 17969
host counter record field module trace table rollback response retry client record 67259
window record window patch status buffer channel gauge queue agent client thread 55336
patch debug debug query 79515
metric table server pool module record schema pool 4409
client level schema user debug agent agent host server request 38650
commit gauge agent socket trace value rollback stream thread debug trace rollback handler 31557
rollback debug host metric 77140
thread batch query value module 71542
value agent interval config 66488
error agent batch service access queue update server channel window server buffer 31741
token channel schema debug window 93762
rollback warning patch socket debug timeout rollback status channel update channel 72283
pool request timeout host metric report counter table response debug response channel handler 89476
query window module config metric request record index config role debug module 47191
host request update counter status access access level status 9160
query trace session batch report trace queue level 54432
query agent host stream 300
handler field role audit channel session cache queue cache thread trace agent 78670
pool rollback stream index level service timeout session 49232
config role error user patch debug schema table token metric record rollbac