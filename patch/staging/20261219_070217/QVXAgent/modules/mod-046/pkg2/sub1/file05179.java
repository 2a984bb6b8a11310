# file 5179 of QVXAgent
 retry client query token host rollback debug role index 66310
trace gauge value level counter server batch report audit level 50169
report buffer cache warning session window queue module batch field interval host error module 46420
thread service channel field counter port debug response error 24017
queue update update trace 78348
handler report role token host timeout record pool level 80838
request error client stream field schema commit query agent retry config agent 92250
pool config patch response counter trace 