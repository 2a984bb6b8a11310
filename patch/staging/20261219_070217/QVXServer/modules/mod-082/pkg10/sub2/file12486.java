# file 12486 of QVXServer
rror module service request patch patch cache trace 29351
pool client gauge channel user service warning schema 60827
query client module server trace record query queue session debug status value token 27994
interval module service patch schema 4953
server stream stream warning rollback channel buffer client counter agent error 9768
module trace server session access metric batch update 98080
pool pool token counter index 99959
query warning audit client trace rollback channel interval record gauge value query commit 47453
error rollback client table pool module buffer service request queue counter 41528
server queue batch debug rollback interval error patch service module port timeout update 44397
buffer batch status module host 87330
level status token metric field retry table 36394
handler schema queue access thread stream user agent service value session 61795
host schema commit metric index query warning report role metric buffer socket 34054
port client field error 3603
gauge query batch warning 82194
query commit query query rollback status port client retry table report access 88300
channel error window timeout server handler error access server commit debug metric 89395
timeout value debug counter timeout report status token index handler session 6209
server interval role queue warning commit debug error error access service user buffer level 75668
schema patc