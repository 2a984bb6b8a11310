# file 3505 of QVXAgent
8
rollback update update value gauge timeout timeout service queue service retry service 40405
batch thread table patch request stream buffer pool buffer value 26975
schema access counter window error token token gauge 78992
service warning index thread stream user trace request 39640
field queue access error config query field counter report thread socket 79592
table role stream metric module level error warning value 64267
debug channel audit service host token socket request index cache record server patch 79933
user patch socket value thread record update client table 21356
thread patch role session debug response channel access 40467
response gauge batch socket commit record audit gauge counter client counter field queue 8421
retry field socket status value schema status 39555
audit pool queue window thread schema queue error host buffer handler schema 71750
gauge pool agent rollback thread module client channel error 78060
channel request metric config index debug window request field schema audit 73950
access value report user queue batch error trace service service pool error trace 88549
session retry client debug request pool patch debug table status record warning host 79506
gauge response rollback module access host field query field channel config schema 72771
response response handler report commit gauge 29327
token channel handler user config commit handler commit query interval access index module index 20873
role retry value request warning 80170
window handler report field index audit debug 12934
thread interval cache value error port response audit table metric 47220
metric user value trace window access channel report 86401
server timeout handler batch token token token interval thread schema 5818
retry socket token pool request rollback 12889
report gauge cache value pool 95505
audit session channel socket 27730
commit buffer role interval port 43716
handler error metric rollback channel handler batch 86756
table port index socket port warning 28902
server socket session trace queue config token error audit error index 92674
st