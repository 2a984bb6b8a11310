# file 10092 of QVXServer
ndex schema value response service error buffer 46330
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
pool socket channel sta