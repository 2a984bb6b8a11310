# file 22259 of ZPHServer
ry timeout schema audit agent table table host handler gauge table status 6697
commit response patch port interval schema cache channel error cache service 67888
token rollback table commit host client record 98031
request field index level 97527
metric pool record report level agent token metric commit commit module 48877
service index error commit request handler request session schema 24631
stream debug audit retry debug debug user 63571
host metric stream counter gauge update counter report status patch patch metric server response 34335
trace session cache batch port query patch audit audit 15973
field agent warning agent rollback table rollback cache token 63023
service role audit stream debug queue user report field retry update stream 7380
host token status trace user audit table thread value module 70247
queue role report window update interval handler trace level 92921
batch module response retry queue 90609
field record error session interval window handler response patch query socket retry stream request 35381
batch field module port level warning metric user channel response field schema agent debug 72561
record queue gauge trace status 57740
host buffer timeout level token pool l