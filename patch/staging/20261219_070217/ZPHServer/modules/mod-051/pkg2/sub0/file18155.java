# file 18155 of ZPHServer
ket record request session field host update agent warning 53367
value commit value cache status field role socket 95479
gauge field status trace debug 99110
access session warning interval config cache user report record patch cache 26978
agent warning schema patch audit patch commit 58577
status field window response table index server user buffer gauge token 91061
thread config channel metric user debug 56555
audit channel host request access agent 83364
socket commit timeout table pool 59769
pool config record session module gauge token 17394
retry server patch handler warning 8
module channel update index t