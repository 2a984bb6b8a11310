# file 8316 of QVXServer
d patch 75288
value index request retry rollback channel stream stream retry batch 38419
port config commit response client audit 82600
agent agent access gauge client interval 79431
thread role agent response module rollback token handler schema batch query module buffer commit 67352
cache request retry timeout retry 70429
host window 