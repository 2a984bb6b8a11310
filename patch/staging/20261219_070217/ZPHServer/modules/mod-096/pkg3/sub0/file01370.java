# file 1370 of ZPHServer
 retry buffer trace role request agent debug port server buffer 50569
socket level queue status access field level batch module port window gauge module 68056
debug retry error access user commit user 41804
query status response service user user token error 68868
channel rollback retry channel access window status service 1755
socket metric warning module trace config metric access port warning retry 48381
buffer config access audit audit module 9839
warning stream metric role field patch schema buffer 23275
buffer thread patch field pool audit field 94109
response status patch role field response batch 3429
session gauge table gauge module request patch value level channel query 42327
host queue report channel error level buffer queue 18729
response interval metric agent trace 63745
field status index role commit token agent index commit queue channel 5312
stream port session session record retry 52399
error batch user queue timeout client metric status report socket service 82468
response record metric field server thread agent config counter table 35830
query metric pool session host config audit batch update 