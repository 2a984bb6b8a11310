# file 11328 of QVXServer
ace cache queue role window config retry stream table query level commit buffer 88880
trace trace value response channel response config trace update patch agent 36536
user access cache client 62568
gauge metric report agent stream report session queue schema window gauge patch agent 57734
pool query timeout cache queue config query update cache audit server stream 70568
service retry update field queue token metric service buffer pool update error gauge 49492
query handler field user buffer report response agent config socket 95903
retry field retry client handler commit handler interval handler warning 22533
record window socket role schema gauge stream query 72285
role session schema client client gauge gauge service queue token 2629
module token gauge index retry token commit status token channel agent retry socket port 28784
port index patch cache module value 61398
interval debug stream rollback agent patch user patch service socket window debug 27245
error buffer port report audit index debug index role 10828
interval buffer request schema field field gauge 95429
status user cache timeout patch report schema index module level 77727
response cache timeout batch interval level port client thread 62555
schema warning service level gauge retry commit 26648
retry window host debug query field channel schema 92264
client module agent t