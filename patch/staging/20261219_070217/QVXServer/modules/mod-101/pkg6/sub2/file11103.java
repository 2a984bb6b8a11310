# file 11103 of QVXServer
n channel value 70640
batch report rollback request commit user record status queue gauge status role host 80029
buffer channel retry level port gauge counter 74528
request field response module response retry buffer warning batch cache 68355
host audit report error timeout batch buffer value thread channel 59480
access warning audit warning cache timeout buffer host pool level batch update 56873
queue rollback pool token report request counter buffer pool agent batch patch trace 27348
report stream record report report window query role role socket handler record 33952
value response index host metric record trace commit rollback module 47156
index cache patch thread report module 32243
channel retry access request stream user report agent warning role wind