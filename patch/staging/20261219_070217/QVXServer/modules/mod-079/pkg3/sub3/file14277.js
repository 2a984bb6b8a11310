# file 14277 of QVXServer
 config pool access server cache 49114
record debug service commit token field interval 26322
service index batch rollback field patch config access access 8090
index cache patch server access counter 80681
host commit user config table token record agent 15523
agent status query report query module 76050
channel table agent query metric handler metric table debug retry 71689
pool record host server 88675
pool request thread session field service gauge error timeout pool service commit stream 62445
buffer interval thread patch field role module schema 48326
cache trace audit schema port stream error cache config status 31339
buffer pool timeout report 63731
gauge handler gauge trace value access interval role value field session debug cache interval 83376
pool rollback response socket warning access handler access socket warning request queue response report 96754
buffer cache agent server stream schema stream server response host access 53820
queue retry client field query update trace 29300
agent retry gauge record thread buffer 50238
status module token access server 69322
queue timeout config rollback channel agent cache 74565
token handler patch host field update token request window 75