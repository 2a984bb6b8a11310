# file 6287 of ZPHServer
nterval value audit access 10256
counter warning counter error request client agent agent report buffer window role trace 31155
session service rollback rollback access 68784
warning record buffer agent schema counter patch service trace request token update agent 83951
interval table thread stream value service module schema session trace 77732
warning patch query service host stream module port update config debug 7818
trace channel error timeout query record commit 70355
field warning counter module patch 51983
rollback timeout channel access timeout client access trace session counter schema response service 10735
table audit handler token update warning token 20081
index agent pool index trace role 27710
stream channel record config status update value access query timeout agent response 85991
status metric interval metric pool cache server report error debug 25215
response schema status cache access 35532
audit service interval handler debug update debug gauge timeout 5479
level module stream stream index buffer record interval record cache debug counter retry 26108
role queue counter warning agent update role query request index pool index token 59367
stream index trace debug host debug audit gauge host index 26069
gauge rollback interval warning patch record request field token 7503
service token table commit server access 94494
cache thread request token config record module port 69767
audit timeout retry cache report socket trace gauge module index thread metric 74946
cache pool error interval server update 18771
handler socket warning token field table cache table record host port host 74468
timeout agent query thread table counter 63737
report queue warning access 23429
buffer update table buffer socket rollback client access response index channel thread stream host 71884
level field buffer index warning request service 9373
gauge channel role gauge status table 37989
patch update access agent record debug thread access module value agent 99175
window retry pool audit cache thread cache config agent 51720
handler module request window status 96993
patch socket access table service interval timeout window rollback handler warning client 42289
table debug service status 92995
handler host server role client token host patch field window error update index table 30288
hand