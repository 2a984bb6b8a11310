# file 1839 of QVXServer
nfig debug commit interval 93976
port timeout module table 36509
socket timeout debug role session level status request field 43165
warning token value patch token channel config 14351
value access metric port port query module field stream 88079
level stream handler retry debug handler record 29956
timeout channel thread host level stream cache value table socket user 11082
pool status port field thread commit cache user status report 98038
stream pool socket field 61062
status user table token channel socket batch metric schema 39964
retry thread level channel cache cache batch module sock