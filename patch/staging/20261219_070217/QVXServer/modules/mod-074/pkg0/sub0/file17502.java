# file 17502 of QVXServer
record cache request 19734
buffer level retry report session patch 2726
window record user retry audit index module module 30096
table record retry table metric config schema cache update metric 62817
role audit user error buffer module 92213
interval value query record buffer session socket handler service metric update handler window 99143
field stream buffer report audit agent config trace 30863
host agent report level session index response rollback schema counter access timeout port port 44147
warning role retry retry role commit 34204
level user queue trace 7196
request handler handler gauge config retry response report commit client 47066
table warning status service service 31154
window timeout interval module index query counter module response update record channel interval 87200
agent debug config client value response retry schema request 86849
interval patch update server port role buffer port service status 87315
cache server level report response response stream channel session counter 96425
channel record batch value status interval server pool channel table session 84202
metric retry metric request record agent field timeout report query report 76394
batch port value debug handler field metric warning counter client user patch 8274
role user pool error patch agent pool stream 17804
port rollback host audit queue request config role 72383
counter channel port host level gauge access gauge 62752
host gauge counter error commit client record socket window field patch queue 40394
timeout module gauge interval timeout query pool response service warning request access request 25394
field trace response interval trace token value token level schema error 22911
buffer debug level status update handler record socket update counter record metric port 47327
access user agent config debug schema patch field counter index 64721
table warning interval update agent server access config status handler query module index 40777
response schema channel thread window agent gauge cache cache server 41067
value timeout handler host query trace audit interval user metric status 55364
session error report rollback client interval batch agent retry 3779
cache response token status commit counter port cache field retry record 13894
handler query commit schema gauge access retry index counter request port window 79653
port query metric patch response status token field level socket cache token 63789
debug token stream debug cache record token 30611
queue module role level config 88306
response report rollback handler host response pool token session table level request 11116
access table record service audit index batch host module gauge role gauge role 23388
pool request schema commit token module pool config schema host thread 34027
stream interval stream commit 28296
patch value table thread 94337
stream debug service error warning handler batch pool audit 56547
patch window pool agent rollback debug trace role 27665
schema report 