# file 15251 of ZPHServer
batch agent access 59683
value client thread user update response 22689
commit query session service queue batch token 73060
buffer metric queue rollback host warning field query user 75451
config commit counter counter batch response buffer interval pool warning rollback error gauge status 73665
record thread service record role interval interval 64752
value batch queue query channel role counter status debug warning update 38859
status value warning index report module metric update update handler pool value 51827
window access table schema commit server commit table host trace window interval rollback access 23518
module status window patch table socket role pool warning trace 95179
level access query thread index access rollback status response host handler 92920
trace socket report socket status status batch report token interval interval 58601
table h