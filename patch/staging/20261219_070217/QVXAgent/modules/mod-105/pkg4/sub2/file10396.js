# file 10396 of QVXAgent
e value 27834
field pool record batch audit rollback module update trace patch 76430
level buffer client value token patch audit value server role commit 89105
queue warning trace timeout pool index counter 19684
field access role table stream error service 1788
host module index rollback request index queue index metric debug role host warning 1339
field level batch config 41067
record table query thread thread record retry module retry 87707
response window agent patch agent rollback trace server commit 45185
response handler update index commit record response service query status handler record stream 21090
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
role counter user token warning b