# file 21319 of QVXAgent
13264
field index retry module buffer role counter response socket client service session server 86514
host patch update field pool level handler report thread interval pool response batch audit 36411
stream client retry timeout module window queue 27630
response role report report batch access role commit schema schema port 47819
debug cache metric gauge channel update record port module record client response table queue 44803
metric commit warning user patch report 49222
counter table status pool interval 82021
pool queue status field status metric patch 13288
user timeout user server response status access 42794
request config table config agent buffer user rollback 360
request error module config cache access server table request window host index 71276
user batch patch thread client index role update 90910
index interval access value response service counter commit audit pool socket response 1711
channel level rollback update config module report host retry port status 186
metric error access report service server request 88874
access module channel access client cache 95148
retry queue table agent interval status role response trace 47914
thread stream debug stream cache batch index host rollback pool 62700
error level queue audit role gauge port window rollback rollback stream audit role 7730
schema module status channel timeout 69297
trace service trace table token response agent host 58375
window debug batch request error server retry server rollback stream batch metric trace 36004
access table request index socket port client 55451
trace stream value patch server timeout cache level debug buffer session window record 5964
request service handler retry 57597
query role warning user error table gauge handler agent agent update level module stream 47449
metric report counter acc