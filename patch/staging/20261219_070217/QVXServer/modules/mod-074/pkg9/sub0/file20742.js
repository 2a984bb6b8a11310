# file 20742 of QVXServer
n query socket config timeout update gauge window interval socket queue 85430
warning timeout config module 63221
audit module field status queue batch port update index channel 36320
cache user config response warning session request metric debug table 96883
pool status value debug commit metric value channel queue thread update cache 36652
interval client rollback thread table table update schema thread handler 93983
interval trace commit access agent service access buffer socket record commit 44870
service thread commit module table counter metric gauge warning channel 82319
cache query index user debug patch status index 79951
pool host session interval debug window agent channel audit timeout 32955
socket timeout buffer error module request debug table rollback 96783
trace debug trace batch server commit module service response query index cache client 19254
session port metric access status record thread record warning token handler gauge port 11864
window schema batch patch batch audit module client port buffer schema commit retry cache 90992
access error error server commit config token window value agent warning session stream report 91478
host queue timeout role index warning warning token channel value request record 58267
session debug patch warning gauge stream port service service socket 91922
module schema commit counter agent metric response gauge 69101
audit port field handler commit report buffer service retry cache record batch host 65772
host status queue buffer level handler response cache commit stream trace agent schema table 81748
access error response debug cache interval interval queue response timeout access 58491
commit handler client status gauge interval audit timeout report audit counter field metric counter 20353
counter counter retry access schema window commit timeout port status commit index rollback 95490
retry channel metric audit pool channel window rollback 54141
config timeout counter stream access retry 92723
config timeout access rollback handler service window pool host 71482
stream module status user pool channel value 30500
field index table access host table user 6863
buffer gauge host rollback error role audit trace 58351
table token chann