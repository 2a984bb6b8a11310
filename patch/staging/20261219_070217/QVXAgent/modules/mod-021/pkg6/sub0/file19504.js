# file 19504 of QVXAgent
ning patch pool session handler retry 89174
update stream status level token level agent warning 66061
stream value debug commit timeout queue stream batch 66772
buffer config cache handler debug module window warning 99774
field role error value record update batch 59186
record retry buffer error config handler level 69244
trace service channel batch 57824
host report trace error stream trace channel 99257
debug commit window token port host 69790
aud