# file 14697 of QVXServer
ndler query role counter session timeout service update status stream access handler token 77862
port rollback field debug status 90310
socket pool buffer record counter record warning trace schema window port response role server 3670
user request gauge commit thread field client report field stream buffer buffer 46790
commit schema index config module report config error patch role host host debug gauge 16222
cache service report field config gauge retry level query channel batch 4833
host table pool commit counter index timeout table table counter rollback 68372
value warning error metric host rollback access token 6392
commit record timeout table field index role 8477
status metric window error 35243
handler metric port host report buffer value timeout index trace retry rollback table 30735
pool timeout queue module timeout update 95786
window port patch token 83846
counter service debug report 19334
timeout host token field schema cache patch 73589
token window update update 26686
record field stream handler module agent batch retry module timeout user audit response handler 19081
cache table table access report commit debug rollback trace handler gauge query 71952
value role handler update index cache table rollback level buffer response cache error 56762
metric host port table query counter session index batch window debug audit response role 37149
record channel patch pool access field gauge value host retry cache 5906
host channel queue role cache record field retry query service field rollback 30240
report retry index report access request update index buffer rollback socket level user 17727
module buffer stream channel timeout schema audit 59937
cache trace retry table error channel 93217
thread commit thread rollback window 87488
module query warning request cache level level buffer module gauge schema window query counter 32724
debug port thread value query audit 99466
agent access thread audit pool schema user record value level queue patch service 18340
schema rollback window buffer client queue trace metric client rollback value debug pool 80803
thread host level module 8114
rollback status commit trace stream patch query field 38189
rollback interval channel user retry session role role 24447
trace config pool host service pool channel stream request commit debug socket service query 58268
metric module session access window level queue window patch 252
table queue stream timeout trace pool port agent 81757
update cache debug pool 4489
schema status pool buffer socket host access debug gauge token 67103
report queue stream status error metric handler socket field batch 52736
metric client port stream host field port query response socket gauge gauge session status 63864
request host pool port record field counter table 60851
pool debug thread schema server gauge rollback status client 49894
handler report record commit d