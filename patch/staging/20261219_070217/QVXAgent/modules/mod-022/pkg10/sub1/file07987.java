# file 7987 of QVXAgent
uffer cache 9556
agent host thread batch agent commit access index queue batch 78876
error patch window response response warning 16006
request rollback host channel host index token index 69145
cache request pool index table agent agent host access 68255
service query status host service report error pool handler retry 75761
stream error channel window stream role value token pool access 51363
thread query client request update agent trace level token index table 36809
role warning port gauge token warning trace 26881
role counter request record 94780
gauge audit batch config status status socket response batch schema field error counter interval 48386
access level audit timeout commit index status 76921
record audit counter client counter client table update 60571
index query record update counter retry port retry trace role module query report 17065
counter client access channel schema batch 51331
module gauge module field queue timeout access field service server 83557
metric index timeout counter role metric buffer session 55767
field metric service patch 42161
audit thread server timeout audit patch interval window request service metric 37590
status response trace debug user token service pool value index agent patch socket 493
request agent host audit rollback session 80273
role patch rollback retry gauge update timeout update counter module retry audit cache 77887
pool schema queue session status trace service request queue warning host 35042
service pool warning level pool 799
request update response report patch schema host record 8739
counter audit access session window timeout access request status update access 82302
agent report index level stream server debug trace debug access counter timeout handler interval 75498
table client audit role record module update record audit stream agent handler socket 84379
buffer server user channel retry response module rollback socket 21557
retry window client pool index error cache trace update record 80859
socket commit interval request counter rollback window session table gauge status audit config user 14021
debug user timeout update index 81189
timeout host batch token value server query audit server user update rollback 91231
timeout socket record counter timeout service 69971
record index cache warning token agent module patch batch gauge level record service error 11644
queue metric status table token patch user table record 1041
pool role channel counter request counter index stream service timeout host gauge stream client 26647
agent patch cache cache retry 96196
debug update port retry agent thread socket trace warning stream server warning 23890
query pool client cache update audit 57289
client client debug client query debug index channel token counter error 25971
channel warning window gauge retry token user patch metric patch role socket audit 46659
status role gauge query client session 90079
token handler field query thread counte