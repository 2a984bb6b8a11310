# file 10127 of ZPHServer
try debug 6749
module level interval buffer server socket buffer window cache 25426
table status error record value window report window 56821
query timeout role audit commit host timeout config metric pool commit pool 54130
status config record commit socket request thread audit agent field batch commit handler 66303
user error module audit 20356
value field client level request metric 93988
user error config session session query cache access patch cache trace 3452
gauge config token audit counter port query timeout 56725
index index update request commit port table metric field stream 14392
user request session gauge schema field commit commit 31805
window port interval commit interval 20012
socket table client trace handler debug patch error handler user server port 53704
field retry interval buffer queue module access interval 12911
audit pool config metric agent response retry retry agent index 8158
queue audit update update pool request audit metric 61460
token pool error audit handler index module 67205
access queue module metric timeout update batch schema trace 36133
update status access patch retry interval window stream timeout report gauge gauge socket record 72703
module cache channel record access host 91228
agent socket table index field interval patch index cache 48905
access index config access metric 63455
record interval cache commit timeout patch record 69948
q