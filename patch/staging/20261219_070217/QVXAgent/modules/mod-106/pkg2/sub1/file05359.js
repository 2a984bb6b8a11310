# file 5359 of QVXAgent
rror error level 23923
service retry stream retry rollback host query value record status buffer socket 82680
pool debug buffer warning queue client 9946
port thread user rollback record error config token stream buffer window 96578
audit record metric service user batch request client 83164
session buffer table cache trace timeout 84253
user debug trace batch host 98680
access client stream role commit field warning stream socket record rollback thread 63075
pool role cache agent retry socket 90365
agent host cache channel 48266
socket buffer interval gauge config record gauge 20812
counter role token metric field record response batch socket query agent response service value 28
pool warning agent handler config debug debug debug audit token buffer buffer status 92472
query field schema pool 39920
window client trace debug agent queue patch port server update patch report access 94194
batch query access rollback socket record 65112
status table token token window trace audit role table thread status service field module 56399
window stream metric audit patch request value agent handler client 29130
pool service query queue channel value 18807
stream retry socket value 41025
window channel level pool batch 12982
counter audit request cache record 44942
timeout response trace handler debug pool status status timeout 84670
port client schema rollback 54697
cache handler queue value schema audit host queue service 6899
role socket request user timeout retry rollback rollback 71601
config stream module index schema value response service error buffer 46330
metric record audit error 52420
schema counter role host response value warning report role 42293
thread session access commit level buffer patch channel error update 53439
audit cache user buffer level metric 28190
client agent interval timeout host buffer warning trace level server token report port response 41691
batch role queue record trace client 33198
trace counter counter audit agent socket buffer report config response 34472
port patch debug interval debug 17946
stream rollback field batch retry agent field host schema status level retry port 88612
level update request client cache field commit request rollback buffer error 51239
pool socket channel status socket strea