# file 19134 of QVXServer
ice record module session batch 41212
response access counter metric metric response rollback 77467
config batch request value channel counter service service channel cache client client 19082
buffer socket agent metric trace request table table query level cache session debug rollback 25280
table request error rollback role token field host queue index service thread queue 43116
request commit response token error service schema debug cache 17657
table gauge rollback commit error index table update socket handler token port 72096
counter timeout agent module service index debug 16006
cache server socket module session socket record port batch queue report 27602
request query session report host socket schema handler socket record 46890
config error record queue field debug schema commit cache report 21302
debug retry level schema status user a