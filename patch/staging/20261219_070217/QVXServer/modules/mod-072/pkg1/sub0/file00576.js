# file 576 of QVXServer
 interval patch role report access 68156
audit window trace metric 46895
audit cache gauge host session index error commit 59174
counter host table module handler 29904
batch client gauge channel table value timeout commit service client level 49257
response update user thread interval table token socket token window request handler 56630
request interval module buffer query service token host 60241
status stream report client 90214
field update token table agent session 93334
table handler role metric token response patch rollback access retry handler config query table 44742
request commit trace query 1386
user stream buffer batch record buffer record interval trace 50294
host value query buffer config user port 40956
warning response client service counter buffer socket buffer 93576
debug port retry user access cache update buffer audit 9663
warning port status rollback field pool 78433
query counter value response metric field trace host client error channel query pool value 17508
trace schema pool field thread value update buffer response debug 17369
field window pool socket host queue schema gauge timeout record trace commit 66975
audit batch rollback index access port service 95547
report module schema counter 38663
debug agent role audit service report queue channel report token rollback query service client 20623
counter window timeout patch query request table schema metric 45445
rollback patch counter level timeout audit config request buffer thread client port 64069
patch stream audit socket agent handler query level field 27730
server error level query query timeout host trace 37017
channel handler warning interval channel 6034
handler counter channel user 52404
commit audit config batch request level query 17546
debug session queue interval access trace batch 40879
role config user counter client module agent agent commit 90315
commit queue timeout audit response record batch value window warning counter host port 4749
le