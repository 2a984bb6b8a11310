# file 21624 of QVXServer
unter retry retry index update value level warning request gauge table gauge level 4728
status rollback buffer queue status 22905
schema level error trace value batch 70398
metric queue user update value rollback queue error 58777
client response stream record service response stream metric config service trace patch report thread 74415
status stream status pool batch 84862
patch debug debug config queue field config query table buffer error cache window 39277
agent client level debug 88409
queue metric buffer patch table status server 98440
query channel audit query patch counter 48356
request pool pool user batch client trace 59388
update user debug module table gauge batch 71006
host stream index port request session batch socket rollback index response audit service 77653
in