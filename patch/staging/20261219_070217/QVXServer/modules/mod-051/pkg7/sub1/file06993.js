# file 6993 of QVXServer
ing server gauge buffer 69390
buffer rollback batch config response token service gauge cache 78962
thread rollback update rollback field channel token service 7549
thread cache buffer table counter 67594
pool counter server audit status timeout metric config level access audit schema counter token 78009
status error gauge patch report level table batch buffer counter table metric batch 26123
agent client record server request audit 52256
queue field timeout thread timeout window report update channel patch 67052
host request cache update 81751
trace user timeout handler agent request metr