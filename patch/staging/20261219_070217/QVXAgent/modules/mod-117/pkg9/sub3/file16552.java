# file 16552 of QVXAgent
ch interval 62049
user channel channel schema server 99574
timeout update debug index field 8930
index token config window patch 45734
session cache update channel response batch update user timeout client cache session 98326
metric update commit commit host response pool pool table config audit table retry user 71122
value socket window status 17611
gauge host module warning field service gauge update access service 11379
user timeout field module module 12055
user socket query client socket value field client 77024
user thread schema trace request client record service 38999
report token gauge level audit timeout agent 27277
thread patch user warning trace response schema cache status 81179
module error response audit role cache status client server interval role commit channel handler 27848
batch response session audit index handler report 11859
user agent trac