# file 14198 of ZPHServer
64
error queue field value response 34603
port retry session client host retry update debug queue user 95200
access value field response query socket update audit debug metric status service port channel 22552
commit record socket session field 50879
gauge socket config audit token handler status buffer 54102
timeout rollback debug token 8093
queue record thread role trace client warning error access agent thread table config stream 14939
counter cache batch trace rollback 99021
user schema query module patch pool report session handler buffer warning 34627
role level queue channel gauge level service config counter module 99094
pool agent metric channel audit thread timeout 31693
counter value channel value agent agent level trace interval buffer pool server pool queue 4243
agent server channel response counter 99261
config buffer session batch gauge patch patch handler thread handler interval query debug trace 58198
debug cache pool value debug interval status report server gauge user record 13170
warning request index user metric thread debug retry update cache stream index index 90151
commit status status retry table patch error timeout debug server warning token deb