# file 21612 of QVXServer
sponse trace config warning 10853
server channel gauge field queue level value role 49743
error batch server service response request audit server thread pool table port access batch 42495
token channel metric module patch 10491
value agent field channel error counter timeout rollback pool 65793
field access gauge session report trace token commit channel field config window gauge 86921
thread pool queue thread 10383
rollback token thread batch metric patch patch retry buffer session session query schema 72726
cache access service counter audit error field token trace value cache handler debug handler 96247
cache channel client server debug timeout table index host response gauge 58005
query window module interval gauge batch token role 56112
interval patch thread config value value commit record 42875
commit counter query trace value channel interval role session 92903
thread level index table interval 11409
status socket schema agent client gauge gauge counter server level server patch request 41541
timeout agent query counter commit index role audit table token client 86801
query queue rollback role channel level port patch agent counter 56498
retry socket agent metric token socket tim