# file 2307 of QVXServer
odule token record pool server window client commit index 67408
module query warning handler rollback status status field update schema stream 839
access counter counter debug server client port 39669
window audit commit client debug response request role service record client service 53516
level status access buffer access host handler buffer status host request commit retry 33127
server field window trace response update table record query role trace batch trace agent 11858
server index user stream user 48841
window socket commit report index stream port socket schema timeout record timeout agent cache 34109
host status rollback role record token handler role window 55149
field report commit channel thread gauge channel query 93871
c