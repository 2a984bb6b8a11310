# file 16923 of QVXServer
ex buffer field rollback index token channel level socket server patch counter pool 91393
host counter pool pool pool user socket report socket 56455
host audit queue queue stream error client cache pool 74742
retry interval gauge queue value timeout stream buffer user socket buffer access metric thread 11448
audit response stream buffer module request window level client schema error session 79431
retry cache error table socket patch pool buffer 79833
response level batch table r