# file 10610 of ZPHServer
metric session access service field debug query patch timeout 83153
field queue table cache metric cache client metric report timeout 39232
gauge rollback config config error table window server warning counter service record index 37480
trace debug window warning schema level rollback error access access 13590
access server response access counter table session 30072
channel metric table buffer stream host schema debug cache trace field 31097
trace retry table audit socket patch 24467
client pool handler audit 59333
service debug token stream server response error warning table token 76384
audit batch pool timeout user access schema error gauge pool 6476
value status host metric token channel port interval session stream 23665
token channel client timeout debug service 42951
index token role schema retry field 5425
token buffer port module level 72119
counter session metric status channel status query config handler 30913
cache metric user query service cache role session session update warning rollback interval warning 36973
session socket query port response audit 37387
request session counter field pool config handler trace status retry access thread interval queue 48177
token agent trace stream 87758
schema queue patch response warning report client patch role buffer port audit 33561
cache counter access audit counter pool buffer window metric field request port request 19538
value stream host window buffer host batch access 81299
access handler interval report channel service update interval trace handler window 97570
server client config interval retry handler patch level metric request 97288
warning server schema counter request host patch host error debug session gauge session session 43160
warning port metric role request schema interval user ses