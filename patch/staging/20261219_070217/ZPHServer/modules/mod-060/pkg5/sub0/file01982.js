# file 1982 of ZPHServer
er debug pool token port 29823
retry user session host pool schema retry role field record port 82198
update user timeout gauge stream service queue value timeout channel update token server 44989
error gauge token schema host access server response rollback handler retry cache 77300
trace debug audit gauge host status status retry user audit config 24289
retry patch response session debug handler retry config patch service client status queue module 66814
module host service commit cache session agent thread interval index session 61253
request client rollback response schema index interval comm