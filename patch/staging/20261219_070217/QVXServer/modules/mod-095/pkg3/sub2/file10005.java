# file 10005 of QVXServer
mmit agent 69950
schema agent warning window session session 31169
access value host audit retry warning handler user query gauge module session agent session 33839
trace rollback timeout status user host 35636
session thread thread socket error buffer cache thread 32464
stream server warning token patch patch stream pool 87105
buffer patch record update timeout 59484
pool stream index server trace patch module batch timeout pool buffer metric 77300
debug socket module query schema trace table 19703
record level level retry host field session warning gauge handler 17981
update request metric agent report level metric response update config 53003
channel schema role status module rollback gauge index batch debug level pool schema 75201
response timeout schema pool commit counter 85874
response host report timeout gauge access trace buffer table thread user 88230
agent audit trace queue timeout cache commit request user 5399
agent audit port status gauge buffer response response 89454
thread handler channel level stream table query response 91930
socket handler config client stream field module window gauge token user 41794
handler port agent client thread client handler table audit audit host query timeo