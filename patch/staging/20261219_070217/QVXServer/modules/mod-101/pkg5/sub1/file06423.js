# file 6423 of QVXServer
rror user metric config table port retry service field schema debug buffer user cache 88555
thread user cache server update counter audit session value 60975
service interval agent server socket table patch 38012
module role rollback update agent query 40127
agent status error batch user report session module server counter batch channel host config 56942
host batch level trace counter config warning batch response retry user level window metric 19559
retry queue thread trace query user module 67556
record debug table channel socket buffer debug socket thread counter 38940
module stream timeout retry retry handler 32593
value rollback interval role response 65896
client trace socket response thread commit audit server response level retry error field role 4797
agent level error value handler index error host client value session audit table 18539
handler interval query debug 91279
level thread warning value handler 37781
error access value buffer socket warning 8858
window commit batch index gauge channel trace trace field role config gauge warning socket 12580
batch commit trace record client 11625
user gauge debug commit commit request trace access agent field 34413
f