# file 4652 of ZPHServer

buffer metric thread config query retry response server channel handler report handler interval 32069
schema error channel commit 7883
client gauge rollback schema agent table request status metric gauge 63478
config batch audit commit config batch buffer commit handler trace 37397
debug role interval value stream batch metric warning 25149
commit counter index gauge request 20699
request request level request stream interval handler record 20811
cache interval schema service handler metric 96006
retry retry host debug role queue user debug trace service role 56996
module token user debug access queue 87947
client service commit field schema port trace 77647
debug access query module query window batch counter patch access 60137
pool table cache retry table session audit 40191
retry metric pool module role server cache update 90962
service level pool warning role record queue response 8699
thread role session update interval buffer 89908
request service token thread module query 60211
access server pool pool report metric gauge 14244
buffer counter cache value 55756
module port index status debug response commit error module report service cache level role 77611
schema buffer index warning host server level field query debug patch index session handler 65961
gauge module buffer interval index stream pool value module request patch queue metric 12054
interval retry counter table agent window client index query interval level 40517
trace batch error report interval commit token client config interval rollback retry buffer 32780
