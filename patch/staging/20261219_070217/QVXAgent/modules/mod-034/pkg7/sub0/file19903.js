# file 19903 of QVXAgent
ery metric 58598
patch cache timeout schema metric audit commit schema error 51667
batch schema patch timeout handler agent trace server query config query error schema 94194
update patch window access debug debug request update buffer timeout window thread audit error 22524
buffer socket interval channel module access level patch server report 60593
commit response buffer debug interval cache handler audit session debug 42283
module retry trace timeout counter timeout 24048
user thread token stream report handler channel 23272
index table socket index cache value commit value server value interval gauge window interval 80533
schema rollback batch status record host status agent rollback debug session queue query patch 56539
window schema session request win