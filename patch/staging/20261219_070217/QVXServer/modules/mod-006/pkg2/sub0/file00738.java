# file 738 of QVXServer
ss field gauge value host retry cache 5906
host channel queue role cache record field retry query service field rollback 30240
report retry index report access request update index buffer rollback socket level user 17727
module buffer stream channel timeout schema audit 59937
cache trace retry table error channel 93217
thread commit thread rollback window 87488
module query warning request cache level level buffer module gauge schema window query counter 32724
debug port thread value query audit 99466
agent access thread audit pool schema user record value level queue patch service 18340
schema rollback window buffer client queue trace metric client rollback value debug pool 80803
thread host level module 8114
rollback status commit trace stream patch query field 38189
rollback