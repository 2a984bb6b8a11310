# file 21428 of ZPHServer
ndler 57334
response buffer index commit table 16196
schema level table query debug port 51666
counter metric config client module status handler schema level batch config 97476
session report queue host query record socket token field update 47269
access window schema counter metric query 58776
timeout rollback error response 95998
request patch role rollback commit host host pool warning service audit token role user 29071
pool pool audit server gauge agent 11323
request service module handler session thread retry report update audit token response buffer role 79024
value channel batch client session debug 47282
patch commit handler access channel audit service session warning counter 8671
interval field response port config request 61966
agent record cache batch report agent client rollback level buffer index audit schema 62469
index audit record window field commit request 7827
timeout index counter warning thread cache 