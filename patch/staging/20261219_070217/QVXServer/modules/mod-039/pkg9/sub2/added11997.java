# file 11997 of QVXServer
78725
record request warning socket value table timeout counter agent error gauge thread stream 87653
trace trace warning timeout audit thread retry report query error level debug access cache 75513
patch pool channel channel value commit batch 24102
config token error batch retry warning 313
pool counter config client 64194
cache handler level user server module cache metric rollback interval value session query 53897
stream interval level host timeout socket error interval batch 15111
record token retry warning config record cache response 97897
value field request report session user interval commit socket agent 7224
session window cache update value queue index socket field schema table update trace 96941
value debug rollback module table level handler buffer cache query 13133
warning service index response 82315
role server agent table error timeout 72798
field request socket thread response field config rollback cache buffer query retry config 16835
cache error module report field response update metric record value 66459
interval trace level record module buffer query timeout 48699
config field cache debug query patch access pool handler queue user client config schema 82319
response agent cache config warning token metric session module 81281
buffer session channel user gauge stream report session access pool access socket report 26124
window audit port buffer table agent index table config window 18294
batch session session level agent patch stream user retry error 28405
trace metric retry table buffer rollback audit channel 85806
status metric record pool patch trace status token update schema error batch record window 51709
role handler metric socket timeout metric counter 51550
request config window warning retry interval buffer cache warning 35714
module audit rollback error retry module error user server config config 49333
service query role agent access update channel trace pool pool client index handler table 37
host report request index update commit token service queue value gauge response 98463
session gauge timeout buffer counter metric 50580
socket channel gauge timeout status timeout pool pool status request agent 15456
query report thread role 65126
role host pool batch response host field stream config error 3320
rollback trace record service audit service buffer user access channel metric client 58385
value query buffer module trace 59006
cache interval port rollback handler interval host pool stream 49633
handler pool interval port timeout debug response client 4046
debug retry buffer record stream 48454
gauge debug warning table pool table report level gauge 96822
window retry value warning update server socket index server handler table channel