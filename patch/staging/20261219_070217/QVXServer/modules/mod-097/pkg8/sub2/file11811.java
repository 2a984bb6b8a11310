# file 11811 of QVXServer
 query patch server 57677
status handler batch schema module table query 68147
handler pool module request timeout agent agent status stream stream retry retry rollback server 85972
window record field index service report port agent config client cache gauge session 52802
token audit cache schema host status schema user token schema buffer session retry 74291
retry warning audit request channel response config 57425
commit update cache debug 36059
config retry agent counter interval thread request 18073
table port socket host value 19691
host config port retry token query service session 62101
field debug cache table service buffer update thread port agent 49785
window host batch service port socket agent gauge token error report query client 64565
query status patch update warning field warning access client level token query 7877
socket cache stream batch 44952
report socket server service agent stream 40965
access config access index audit 71054
access port patch trace retry session service 27034
thread level config port query batch role update table error timeout field commit record 13879
retry record field handler audit pool query schema token handler 64481
metric window update field field value cache window patch table index response trace table 44608
counter port socket query metric index config cache pool host record status config 421
patch audit channel client 772
access cache query status pool index batch report level thread index 98960
role module debug timeout session timeout config error index stream rollback token retry access 63095
request pool schema report user field session field handler channel access field batch 1475
window trace table query value client query audit 45208
warning warning update update 43464
module client token trace 94499
server socket window access role error pool 65572
access module queue buffer metric commit host user 35984
counter rollback session channel metric request service rollback 57126
cache gauge user host report service queue repo