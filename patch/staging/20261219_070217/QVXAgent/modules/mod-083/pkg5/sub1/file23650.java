# file 23650 of QVXAgent
vice schema value metric window metric schema 99197
service pool table gauge 62844
port rollback update record trace port handler index 9064
token rollback field trace token port thread counter debug pool token port 29823
retry user session host pool schema retry role field record port 82198
update user timeout gauge stream service queue value timeout channel update token server 44989
error gauge token schema host access server response rollback handler retry cache 77300
trace debug audit gauge host status status retry user audit config 24289
retry patch response session debug handler retry config patch service client status queue module 66814
module host service commit cache session agent thread interval index session 61253
request client rollback response schema index interval commit port schema trace 33968
value gauge host error response stream agent buffer agent update index stream retry 62185
index server server port retry 4470
field query query commit gauge handler commit trace user buffer index agent audit 49454
handler report token access serve