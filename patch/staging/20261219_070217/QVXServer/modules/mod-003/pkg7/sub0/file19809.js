# file 19809 of QVXServer
field 70404
server metric module agent service rollback gauge query 97937
retry response client token value 33346
queue index pool retry access queue 84343
service module patch timeout pool thread agent index index table index 71293
rollback buffer table field debug report handler interval 13095
report counter agent retry record port batch schema client 50196
socket warning response session metric buffer module counter schema level thread queue socket channel 75164
rollback commit report config user response window role service field 75241
warning retry trace query channel port retry request value 69519
error server batch window 83029
config service buffer stream counter request status batch buffer 85715
query report thread thread rollback level config buffer user counter batch host service 30144
query port host patch table response status status agent record session session 79857
server user status client 