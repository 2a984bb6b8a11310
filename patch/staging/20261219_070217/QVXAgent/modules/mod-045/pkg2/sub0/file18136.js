# file 18136 of QVXAgent
 43335
counter agent audit patch handler access access commit cache token debug role update 16425
client session session session gauge socket response queue client index stream token retry config 79155
config config session token window request channel thread query audit cache user 72439
channel cache debug session token 91536
status report session agent gauge rollback session stream record 13083
buffer retry agent server 12876
port interval record batch token counter 77961
interval token module port 38328
metric value report error user 71419
commit request window status service agent timeout gauge 5932
stream audit index value update level agent window session response socket role update 43769
channel port access patch table metric 26064
response update config client cache audit stream 60920
agent debug value batch stream user interval record buffer cache 12643
stream gauge host server value timeout commit counter service 4646
server timeout session rollback field counter 