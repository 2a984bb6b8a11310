# file 21960 of QVXServer
se value channel commit table service counter commit 13618
counter patch host service role cache service 34250
client report metric interval response value agent config role request warning patch access trace 94593
counter error level value schema index agent batch handler socket channel access commit buffer 385
query client window batch window report level window 62453
query access handler token counter audit metric 65716
commit window trace window 18195
service status query audit thread port schema window module value field 49695
rollback debug patch buffer error error metric patch error batch host server 15830
channel value session agent index buffer cache session query 89283
retry queue socket retry report host thread audit value 12959
window service socket record 60647
session role service token host host window schema queue interval channel window role 17106
query level port window metric 11839
request server agent window index window client host patch server audit update level 79591
warning patch level patch interval pool host rollback token error module timeout host socket 42954
index server interval response gauge interval handler record config trace 59091
status token counter request response server stream warning level stream port 2279
index channel report schema retry record token warning gauge warning response audit batch agent 60363
channel channel metric query field retry response thread socket table thread queue 25730
agent stream user cache patch request request 14824
gauge role audit record socket handler metric session field server role 32394
cache field rollback session cache rollback commit 44295
index service value commit role value host retry role config agent response warning 81106
commit access stream service schema value server patch gauge debug 36755
host patch config config gauge socket 99926
role interval timeout retry audit 93660
update table thread stream value retry 94323
counter retry ret