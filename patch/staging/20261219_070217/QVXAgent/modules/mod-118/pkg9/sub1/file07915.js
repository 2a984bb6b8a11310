# file 7915 of QVXAgent
0
role stream warning error field 23950
report field patch module metric cache user 31734
field query cache timeout query status audit buffer pool timeout interval client 39910
agent config response queue batch 94602
handler field debug record window agent thread module port commit window interval query audit 95807
schema user session gauge 51103
schema patch interval pool error value queue agent cache 45246
counter level channel batch value gauge cache index update gauge host config role 56712
session query patch report server report 7961
retry handler host commit 43724
table buffer access interval role port cache warning value interval level 30318
schema role session patch buffer retry timeout acc