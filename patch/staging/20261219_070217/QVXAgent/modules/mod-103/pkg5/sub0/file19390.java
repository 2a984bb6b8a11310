# file 19390 of QVXAgent
 commit role channel counter pool level config 18001
error handler stream buffer table status cache retry 48699
patch debug module access user user 62217
audit access buffer field module socket request response report token client socket 36608
module audit buffer report cache interval gauge session buffer handler rollback trace table config 78879
client channel interval status response agent config counter index timeout query 80810
field query table window agent retry buffer timeout commit batch 89213
schema timeout field host agent patch interval index status pool trace stream field 49931
error trace patch pool role user record thread 23963
socket handler update timeout 72326
schema gauge metric update window pool field access queue client 23231
server metric response queue handler port agent error request agent pool schema role 96516
query error interval pool commit window response client 4806
commit interval client request config session counter client agent server client interval port 70931
user handler l