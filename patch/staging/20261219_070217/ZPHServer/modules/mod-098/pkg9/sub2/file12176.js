# file 12176 of ZPHServer
en agent role query pool value interval counter stream record commit schema server 36512
module trace client buffer token query update role timeout 97670
report gauge debug cache gauge channel table rollback interval user token channel level 71566
module audit patch cache error table socket update record thread user access batch 41948
record handler server user metric queue debug 86414
agent value response field user update schema record trace trace queue patch 20531
config queue timeout s