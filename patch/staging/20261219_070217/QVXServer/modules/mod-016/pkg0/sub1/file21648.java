# file 21648 of QVXServer
imeout level record user trace 70957
schema module field commit session field user port schema access level 76612
token interval update interval service trace port warning module role interval 73534
field interval pool batch debug 42006
retry rollback service cl