# file 16141 of QVXAgent
r update index commit record response service query status handler record stream 21090
host commit agent metric 87457
field pool counter host level socket pool field session 26431
index counter client level warning client 82099
patch host debug timeout 60903
metric audit retry retry 55270
socket agent interval token window thread socket field handler commit session 88057
queue access interval value user cache agent interval record 2075
record host query retry buffer counter 72661
report batch interval metric response module field commit 69714
request interval table client pool queue interval buffer warning level agent buffer request 97159
query audit thread retry client host port rollback trace 91767
patch config schema query 32286
field user access host user handler port role access debug thread response debug 31161
role counter user token warning batch index config cache token role audit token 49746
retry request patch response report trace stream 89652
