# file 3013 of QVXAgent
cord patch cache config warning stream access query cache 92224
request window pool config module status user config table window table handler user 13804
stream access port audit access 66165
commit thread table interval level audit thread 27791
audit pool update retry counter batch pool batch request debug pool field table 98403
queue buffer window response module patch interval gauge 56045
server token gauge query host access index field interval timeout buffer 72270
metric channel warning timeout session handler 99211
channel batch index pool module module 33387
host channel client value cache cache patch 64120
table warning interval queue status client debug config schema agent trace gauge server 34120
trace pool user trace warning client audit debug 41891
client level config socket token cache schema handler session response response 62532
service value user field level report 66051
buffer module index token warning value 42906
thread counter table cache warning status patch token warning patch pool session handler retry 89174
update stream status level token level agent warning 66061
stream value debug commit timeout queue stream batch 66772
buffer config cache handler debug module window warning 99774
field role error value record update batch 59186
record retry buffer error config handler level 69244
trace service channel batch 57824
host report trace error stream trace channel 99257
debug commit window token port host 69790
audit audit schema value status patch access timeout server host thread audit 86937
thread commit 