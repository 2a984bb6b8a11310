# file 3081 of QVXServer
w table commit client debug index table service schema record session counter 70281
user update rollback pool table server queue counter thread channel field pool host timeout 92247
service error batch table debug 2051
trace report table token service host status level 53588
access client commit response pool 76301
role window update session patch query commit 96265
channel metric stream update port rollback token 35342
batch host thread user timeout 2360
pool audit status schema response report host interval access 41689
config rollback commit queue index counter 85172
module debug module buffer response 61813
patch stream role gauge 17635
token cache request count