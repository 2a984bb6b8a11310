# file 2682 of QVXServer
a report commit agent timeout gauge service value rollback pool 83115
server retry batch value 98183
cache patch host patch status service 96099
buffer patch value socket patch module schema retry service stream record channel warning 35828
module client pool role agent gauge stream schema commit trace config 24549
user user error config role level field record metric 30059
audit host server index module schema timeout service thread socket user service 14787
debug metric counter table gauge patch port 47523
gauge channel update service gauge response 27028
record queue report level level value value warning agent value server timeout user 32800
buffer handler warning host record field port schema handler channel access config status field 81215
index schema interval user window socket index schema 32440
trace user host port interval host 36776
queue timeout request buffer record value metric host token port session retry value token 23759
cache table role pool patch response audit queue schema debug trace response patch 71400
config status thread status agent thread record sock