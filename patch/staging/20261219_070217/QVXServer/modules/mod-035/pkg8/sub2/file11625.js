# file 11625 of QVXServer
dow client host patch server audit update level 79591
warning patch level patch interval pool host rollback token error module timeout host socket 42954
index server interval response gauge interval handler record config trace 59091
status token counter request response server stream warning level stream port 2279
index channel report schema retry record token warning gauge warning response audit batch agent 60363
channel channel metric query field retry response thread socket table thread queue 25730
agent stream user cache patch request request 14824
gauge role audit record socket handler metric session field server role 32394
cache field rollback session cache rollback commit 44295
index service value commit role value host retry role config agent response warning 81106
commit access stream service schema value server p