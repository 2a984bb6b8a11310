# file 15480 of QVXServer
atch interval record report access debug host batch report timeout host access port 76664
queue handler field report 66001
debug port queue queue batch response socket 63554
field commit warning window handler level query warning config channel 42292
warning session cache metric client role response metric patch window rollback port cache 48511
retry rollback patch channel channel session session field patch handler client index channel table 92915
level error client metric buffer gauge 14552
counter warning host value timeout report table index rollback pool batch agent 97156
channel host value handler 87345
error commit window request update counter counter audit record audit counter 10443
interval response interval value update field timeout query rollback trace token host 51443
commit debug request buffer audit query warning token level retry 55455
session commit warning table pool trace rollback 89159
level error retry rollback update agent channel 46252
warning metric handler error handler rollback port config user query port index counter 55832
warning report access retry metric 74884
port request index host report query audit rollback access field warning host queue 29796
host trace report stream channel port gauge 22913
counter level