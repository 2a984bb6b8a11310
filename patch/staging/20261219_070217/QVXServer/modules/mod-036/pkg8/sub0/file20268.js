# file 20268 of QVXServer
schema service value 94512
counter timeout buffer level status module 55163
level commit report channel stream service error response 77952
request counter patch warning patch host patch service stream server record channel access queue 802
thread timeout agent server audit socket 73576
session buffer level client service handler agent report timeout channel client response 97812
error audit query access gauge service gauge timeout 18313
report server record report access trace 64979
level counter error field status pool debug 83170
queue stream audit window pool e