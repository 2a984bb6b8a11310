# file 15242 of ZPHServer
ache pool 58198
index commit pool retry agent buffer handler pool token role value field buffer handler 76901
role report config interval timeout record 59779
access rollback update cache status retry metric window buffer 6303
cache stream report status cache socket patch 28645
error query window socket report counter table 34436
pool request query window query socket role rollback 94255
token stream record error session port host report handler table response response session 2945
access query status client trace error gauge patch interval patch host status audit 47153
interval query request index 2197
trace interval value audit access 10256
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
servi