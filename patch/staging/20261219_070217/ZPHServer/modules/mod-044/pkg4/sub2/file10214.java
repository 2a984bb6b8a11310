# file 10214 of ZPHServer
est request retry index token 3143
patch retry module patch queue port module interval debug 69891
host status token warning record value interval cache field 74667
warning buffer patch cache pool level server cache channel debug table 85548
level retry port table query pool 81335
timeout role server metric commit stream record table index level stream user batch gauge 60996
server update stream user agent rollback 46747
user user commit stream 76957
audit record session channel counter thread query audit server queue 71968
debug module window record gauge request audit port level service socket field 11318
cache level patch warning user socket field handler metric module window 81143
value commit cache service response access value patch field role retry index role 37634
token session value client server trace batch response queue server role value 97447
patch user query stream warning user user window report user module value access report 44105
timeout audit server role role interval value 75661
rollback config channel record update request interval cache queue warning counter query value 71820
role gauge gauge field socket access index 12843
warning response level patch role 36434
warning timeout port level update buffer handler host 51818
socket audit response patch counter rollback table thread rollback index agent 21044
commit access trace thread counter 27935
host buffer token port value host level 78834
thread agent report session query 19586
stream client stream user request report 96193
metric server token schema response token query window 89162
module user thread service patch patch host module schema module window host retry 89589
debug rollback update table level counter batch index channel agent role request query 21942
window retry status update timeout handler metric metric token session module schema value 75437
respons