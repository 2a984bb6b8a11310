# file 19764 of QVXServer
21250
module commit table warning handler request 96725
thread retry client socket window stream counter buffer session warning debug 43335
counter agent audit patch handler access access commit cache token debug role update 16425
client session session session gauge socket response queue client index stream token retry config 79155
config config session token window request channel thread query audit cache user 72439
channel cache debug session token 91536
status report session agent gauge rollback session stream record 13083
buffer retry agent server 12876
port interval record batch token counter 77961
interval token module port 38328
metric value report error user 71419
commit request windo