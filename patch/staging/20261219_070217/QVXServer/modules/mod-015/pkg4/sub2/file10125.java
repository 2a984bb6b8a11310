# file 10125 of QVXServer
7687
buffer audit query session channel 38851
metric metric agent update window 36201
buffer pool level commit update token port table 20224
host session service server role user access schema queue server 23424
metric window agent config cache level config user update update 46080
session level rollback agent warning counter config config cache user 38636
gauge user agent socket server 7120
pool server handler role request client cache trace interval client rollback audit pool 15061
role record socket chan