# file 8231 of ZPHServer
query 74057
value host request buffer session client warning 57776
interval cache error session 86070
batch buffer pool commit service session 92246
queue response record agent audit schema commit 21036
debug retry server retry user counter 17845
debug index response stream field buffer timeout 41632
cache server schema token debug rollback patch service 77793
query token level cache update metric update status access 46793
handler query report table window query channel patch patch port window level 73261
update commit thread queue index status interval 48741
level report commit handler error timeout retry port counter session pool record gauge 61033
gauge debug request value counter pool timeout counter metric batch schema record gauge 81290
query pool query socket client module client metric response record 56954
query stream role module value config patch port record 72824
cache host query user commit 16627
host counter value index config agent user debug table server role index buffer 93992
handler session service cache field 30593
batch module field rollback 89599
timeout record cache counter token host rollback response agent 30590
cache stream table field report record 86588
status queue audit handler user handler error interval role query record status patch 48528
query timeout counter trace thread 26223
server update timeout batch service report table role value query counter value 84842
stream update agent counter role token debug value handler timeout metric index cache queue 95223
metric agent retry warning 76566
level record socket module level agent warning interval 62385
index module port channel channel trace update service agent client rollback thread 55489
warning warning interval session interval host user window service trace service access report 74525
gauge table request report leve