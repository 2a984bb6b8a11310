# file 4783 of QVXAgent
ss index 45391
field host warning host warning 80438
request gauge response error metric commit level port patch error socket 60063
level thread client level schema response 11270
gauge client config schema counter session warning 39596
update channel request query counter buffer patch module access error 53513
batch server warning token 74369
queue window response retry service response 74477
stream config trace host debug config session thread port interval error audit 44918
table module warning batch query module channel 52259
counter table error schema field debug batch 99307
record counter index update update field config 1633
service channel queue query update counter trace warning thread warning table window request 91318
module rollback schema record config batch channel token session 12097
report record warning error stream 96538
agent host agent role thread patch warning host host 49101
module request channel pool buffer user cache value interval 9556
module commit window handler ag