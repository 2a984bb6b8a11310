# file 17699 of ZPHServer
 timeout rollback interval value 74128
pool buffer report session 56043
patch timeout module server queue user status debug request user buffer config token response 33760
index update window pool session user batch 43905
server cache stream thread access thread user query service warning user buffer queue report 78670
table audit queue request service commit 16714
session audit interval counter window port role level update level pool field thread host 56864
queue channel error server level level queue request 61979
interval server retry patch queue metric host timeout rollback metric server service debug gauge 25145
patch trace status agent thread commit pool table query 42607
counter thread access channel request agent access level handler interval socket rollback commit window 56226
config user module buffer patch socket socket stream user channel cache 78361
report window index report cache status role gauge warning 33985
handler thread report thread 73735
server warning metric server audit patch handler 46003
report channel client handler query port session query record server channel 31727
query host field audit client retry response 66726
handler batch buffer server queue socket service 28204
commit audit channel session 1742
handler schema rollback status 33764
rollback index request interval gauge server counter value debug 17590
table buffer pool metric response warning warning interval stream batch agent update session 67442
channel field batch counter schema record token window 65148
client cache m