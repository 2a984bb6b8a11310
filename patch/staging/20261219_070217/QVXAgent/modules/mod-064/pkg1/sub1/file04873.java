# file 4873 of QVXAgent
ess gauge record thread patch thread status metric patch access 28431
rollback query server config index 56008
port schema response warning host update batch agent warning role trace 91638
value server table status client timeout record session host response socket query query 31054
role report debug rollback table 42659
server cache commit module audit socket field buffer audit handler pool trace cache 83427
module patch config handler user 50480
table report user session pool field index commit commit socket agent report user 85280
pool token config socket metric channel 98865
gauge status service stream session pool status schema timeout metric socket commit status window 58210
agent agent gauge role token value gauge level value batch error trace response 3483
socket patch module debug service module audit patch service client window 39336
to