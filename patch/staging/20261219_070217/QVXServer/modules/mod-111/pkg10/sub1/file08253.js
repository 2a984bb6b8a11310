# file 8253 of QVXServer
 service 80587
index status query role field role query 87807
handler timeout session error record commit query timeout request session 55150
debug batch batch token record commit request window timeout debug record agent server session 2872
field channel stream host response port client error server config port audit 12729
level index error counter 67693
request retry interval config value user session service report 77569
report stream host host thread 2071
warning value trace trace 29062
pool response retry response index port role port audit role update trace field user 20877
port metric metric report handler metric 70484
token cache query host client report batch value interval trace server record session 93937
error role token warning commit response 89097
session server config user agent level buffer role config queue port channel 91085
field index handler channel update value user retry audit pool metric metric 3878
server error thread service token field agent schema metric handler warning module counter 99410
channel queue metric schema error port 47678
access client request batch level token counter record response timeout buffer 69900
value agent interval session timeout config retry table 84706
query value audit service error agent config 96597
counter level socket client table audit socket config 42082
thread role report stream 43826
rollback level buffer field config error agent config status retry port handler port 43126
update agent value access 14154
thread value error window index audit 15356
record 