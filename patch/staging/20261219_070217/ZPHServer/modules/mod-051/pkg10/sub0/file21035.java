# file 21035 of ZPHServer
tch gauge index port token pool patch agent retry 66978
record thread client error cache batch audit port value query stream config level 61677
audit window rollback cache module response host schema client window 37476
index port queue table rollback stream 5427
handler response warning pool server 73824
role patch retry index batch buffer audit config patch update 42609
index report interval error trace record port window 6976
trace batch queue debug 53197
query status error error module token table 30465
handler handler pool schema role access trace value 90240
buffer trace service value response gauge 48185
handler error rollback socket 56723
level config retry service retry 21963
commit value channel table index role stream pool audit request 7