# file 23938 of QVXAgent
back gauge report error interval error token server client 33754
gauge stream module token window config 52216
module query handler schema gauge field queue response host 9172
rollback role module record index session index queue audit trace 79971
level error rollback warning client request gauge audit retry debug host gauge socket agent 98771
debug window interval agent schema report interval agent 3721
timeout handler window update patch report window window module 30329
batch update report rollback window window rollback socket host 10181
config counter record channel error status interval socket schema status index window audit 87498
window access timeout socket metric batch audit audit config cache index 31640
user update rollback request session request query warning 14389
channel socket interval query debug module window request trace schema port patch user 3559
socket query cache query schema audit server counter error 5153
rollback buffer error queue status token value trace table 69728
port handler gauge thread level metric service warning update interval query buffer client 95734
index host client gauge queue gauge gauge schema interval session error agent 24118
gauge metric schema user interval query record commit counter table channel error 14456
queue table rollback rollback window table field patch level 32798
service counter metric agent port report 54608
warning table index schema update level host query retry query user session session 68566
debug cache pool token access 14694
access audit role schema error error record access