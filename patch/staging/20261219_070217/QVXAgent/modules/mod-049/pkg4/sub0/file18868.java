# file 18868 of QVXAgent
 commit metric config socket buffer 86158
debug record stream access role 2293
config access query window patch port gauge rollback gauge rollback buffer commit token record 31743
table role channel rollback 8370
server session record access stream table 17447
cache trace report metric warning field token gauge module commit handler user report 50687
buffer interval retry buffer module 48982
gauge rollback session server patch query value port warning level 85614
client metric warning error stream 9278
metric record agent timeout record handler status metric agent thread pool handler window 57567
patch gauge socket warning agent user value record query handler index retry 