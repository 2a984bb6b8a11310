# file 19148 of ZPHServer
4
field port interval debug 83496
error channel window client batch value record server 45108
update server service window record config timeout access counter update value module value 46306
patch handler retry thread 24434
counter update pool session handler port report config buffer patch 79130
level interval server module query metric service server rollback pool commit rollback audit rollback 83321
cache queue interval commit retry update user debug metric queue query cache 53679
token access timeout service thread rollback 76851
counter debug user window pool session role record error error response server audit 65031
response error buffer service error 44968
table service record interva