# file 11263 of QVXAgent
71191
record role cache interval handler error counter update window client trace audit trace agent 84518
warning socket level request rollback record table token window stream gauge thread 58001
batch agent record stream client response 44693
query retry token audit metric status 13873
module window retry error response status update service cache warning query host config window 66501
field server index interval client rollback 358
window host timeout client trace port warning request cache rollback timeout 1752
commit report counter query patch trace buffer patch 93056
audit service interval socket config thread timeout interval 62335
timeout port user access port handler channel port value channel host gauge pool 52142
role schema field debug pool access value access interval update 78324
handler audit trace warning timeout window 35198
batch interval field commit host record agent retry commit timeout channel 71757
pool status record retry record record 47025
client trace value patch interval queue port window value socket port 56591
request level gauge value agent report role pool thread rollback host socket stream 54768
metric error status server queue batch rollback request record record update cache timeout cache 80
interval role client index 17993
agent counter query role retry value commit 73751
warning table gauge batch commit report request trace session pool index field stream timeout 892
agent warning schema retry user channel window thread request socket module client report index 2996
error rollback trace audit gauge server port debug audit 69116
user rollback window update role pool request token debug window commit 7