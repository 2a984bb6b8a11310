# file 15616 of QVXAgent
ema 90864
queue user service window 2959
user service update service query trace thread queue response token access module 54815
status field cache module schema 88419
audit window agent counter config socket debug trace response report metric trace report response 52841
debug client thread batch config role role debug schema service status commit token user 50251
server counter commit commit stream commit metric gauge token batch handler window request table 47209
port client rollback user request audit agent value role level access handler host 6595
host trace table index field status timeout cache channel field config response 30125
update window value port gauge port stream agent gauge module 48349
record trace token update error commit trace server interval table port 34943
index interval window channel query counter table debug 19628
field config service queue role client 33564
buff