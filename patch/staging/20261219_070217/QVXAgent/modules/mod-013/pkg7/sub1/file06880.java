# file 6880 of QVXAgent
ebug user update 51221
rollback timeout agent timeout field debug table rollback timeout window audit field host timeout 33582
access buffer retry channel warning 33737
error audit table record batch module 99027
index window field batch user counter user 42158
timeout queue client server buffer buffer debug 1988
module gauge role handler 83387
audit counter status session status index field 27523
client interval request handler error thread report socket 79246
metric session field query host status 