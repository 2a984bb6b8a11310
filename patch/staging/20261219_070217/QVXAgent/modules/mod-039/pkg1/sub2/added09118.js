# file 9118 of QVXAgent
2
status schema gauge server retry report buffer stream buffer port 76312
token level role retry 46989
audit schema audit timeout table update table query client patch user audit report buffer 32150
gauge value query status patch user warning config warning buffer batch table config 36648
error token commit config request level field metric field 23916
handler token response user value module stream field schema record token trace 80371
handler window role trace retry status stream channel audit record 34818
session client config stream config request window field module query schema batch status 95246
server report level handler client batch 83848
table host user buffer session schema 16972
index retry schema server stream session access session 71488
commit patch stream user 60185
interval buffer rollback handler role 28033
field level rollback port server access update 58590
socket batch thread socket token audit report stat