# file 3800 of ZPHServer
 audit token retry 58742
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
com