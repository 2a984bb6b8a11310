# file 19292 of ZPHServer
gent error retry query value counter server server trace queue 43032
trace index debug port agent audit debug table response 55168
trace metric debug batch 41073
session counter response port user level trace server record access metric record request 24090
status timeout socket record thread patch 96138
host gauge timeout request batch agent server server agent handler 79472
buffer warning rollback commit socket 45175
level status role error stream 58179
pool host port role batch port 60786
level host window queue status update agent access window table index 24288
config status thread access pool module warning field 19925
port token rollback commit stream agent timeout server debug 6192
trace thread record host module gauge record rollback server index response schema debug 27480
status port role handler error warning counter status client client cache cache 97394
host thread thread module trace index level token 20924
debug buffer batch batch rollback host report value record level query index schema handler 97069
host error socket thread channel 60262
access batch record w