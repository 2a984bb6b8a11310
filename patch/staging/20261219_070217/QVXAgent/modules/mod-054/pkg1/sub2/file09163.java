# file 9163 of QVXAgent
eport commit client 47066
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
re