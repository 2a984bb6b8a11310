# file 3955 of QVXAgent
ool config 67675
schema cache role handler 95619
role thread buffer status config retry 16828
audit metric field index 47107
trace counter window module token stream client retry update 6878
stream handler cache level access status interval schema index audit retry buffer table commit 52333
module audit channel client client thread 36938
server queue role port status record interval status error agent session report 5787
request table agent trace counter level cache window session user handler 43596
patch session response retry status token patch queue 90266
debug thread field counter level trace window index port schema stream host gauge 96590
report rollback metric error socket role metric thread report 72119
trace host batch token rollback warning 88936
error gauge queue queue warning report response counter table value 68607
status schema batch debug counter update window patch 27095
audit batch handler socket handler retry gauge host 12717
token role field port update trace interval pool session user 57682
value socket handler role 22565
session warning handler module thread table module trace module retry 64966
debug record patch socket index handler config role error status server port field retry 16259
response access audit buffer commit module 94757
port session request socket request query level rollback server 32333
interval audit batch error access gauge record thread config interval value 14550
access config schema table server buffer audit session 25749
queue stream buffer agent 66410
batch patch index commit port timeout cache patch record timeout cache value 34593
agent schema socket access response report interval 38424
timeout client patch agent config pool interval server commit metric 552