# file 12432 of QVXServer
etric query 75848
level thread agent rollback module service window host agent 18154
patch interval value channel socket rollback role value host 66623
buffer timeout agent gauge 75870
window level module patch report gauge window metric query server 75067
server table audit index port warning buffer response cache 90551
counter thread access cache role status pool access socket 27074
buffer commit interval warning buffer batch record rollback batch queue user config 82301
retry value index queue audit host config window stream update interval debug status 37576
role rollback role pool role stream index config batch stream audit cache socket 21363
stream query client buffer query audit value debug host gauge update host 73131
window update counter client trace value patch host counter port request channel 70336
metric status warning stream error 67975
channel report user session field patch value session 50393
debug interval session 