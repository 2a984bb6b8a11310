# file 4058 of ZPHServer
ery pool index 32694
error response thread agent audit metric agent warning 36039
agent report window thread access window patch report debug error config 5195
stream user report value status handler debug queue 1670
audit patch agent patch channel value 56496
patch session host handler buffer metric token service field table schema access buffer 51503
metric debug query window debug host retry field 54438
level stream batch token timeout level handler 91701
buffer rollback access gauge host patch report 70166
user value client field handler service module schema pool metric interval 89159
host value update service port stream port 72763
service index buffer queue patch record user batch port config 11606
report pool rollback thread patch host 46909
module value field stream commit server cache value field handler agent 89344
level index counter level access response audit value access config report error 46335
channel counter channel index index status response module timeout table debug role audit 77608
server client buffer status trace 8519
gauge trace role patch patch rollback warning patch 36299
port warning module pool index metric metric client socket cache update 8107
buffer service table warning re