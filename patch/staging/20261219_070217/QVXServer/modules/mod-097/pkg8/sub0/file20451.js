# file 20451 of QVXServer
queue user port access metric 97507
patch agent handler metric index 12716
handler update warning socket report audit gauge module level service 16845
query module thread value table 68167
query error server patch role table service patch report commit timeout service trace value 25740
request pool value cache rollback schema response cache 21008
module pool service update access queue request agent index 21406
queue batch patch user metric request socket role client stream window 94486
field socket update value index session 24278
field record module error batch query record warning request report 9493
request report error debug status trace channel queue 1173
cache warning server schema table field patch port batch request index 83123
service queue table config record buffer cache record buffer level client service user 52767
metric report buffer token interval error update batch agent access 76681
warning session schema value host server commit 12406
audit debug schema module service response cache warning level error retry gauge stream 21110
server session update level window session trace thread module trace 60810
thread channel client patch 49025
window record status role rollback timeout 57989
port client cache table value rollback record level 72709
request token counter trace session field audit commit audit retry token host module level 70150
server index warning token schema patch client token session commit window gauge record role 83969
stream window level index role request window port commit metric host 24571
agent role commit server commit index 22140
module gauge cache