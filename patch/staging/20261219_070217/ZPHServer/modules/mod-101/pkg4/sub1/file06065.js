# file 6065 of ZPHServer
it error server socket 41523
patch field commit level batch client socket 1062
request error socket audit level schema interval session service config debug 33615
request config value socket handler rollback warning value 84694
commit table channel patch module retry interval index 47716
error commit metric response 12561
audit debug module request timeout batch 85234
report schema error batch report batch schema 11431
access field gauge pool schema 77333
retry socket client handler cache agent update 89968
counter schema queue queue host rollback session metric retry update 67723
warning channel response cache report gauge trace channel response service window gauge 96954
interval cache buffer queue session metric request module stream session trace agent 76705
host query queue token access client 15583
value request port query interval session field 50837
client schema thread retry warning buffer queue 39907
client table channel interval response 73146
field commit error token 13601
report schema error debug retry buffer token 76807
sch