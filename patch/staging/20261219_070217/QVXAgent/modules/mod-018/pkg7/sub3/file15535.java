# file 15535 of QVXAgent
lue session agent thread gauge queue warning role service retry agent audit field 36310
handler response user access channel socket debug warning 3925
interval server query patch handler gauge 26801
queue field report response agent value role retry queue 51367
trace host report query level pool handler metric 84033
host debug token host timeout batch 88775
queue gauge rollback role socket schema update queue rollback channel debug window 96862
report handler counter commit retry metric debug rollback debug status module config service 25237
commit debug stream patch user record client interval token 18641
pool level port module error value port port retry tim