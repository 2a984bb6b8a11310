# file 19148 of ZPHServer
 37482
server interval schema query 77918
host pool handler error level rollback access access 34499
server debug status service status service query stream handler token port update 88346
queue service channel server counter rollback retry queue warning index response update report metric 30854
role buffer config field schema token 18270
audit status report query thread thread debug table cache handler record 34158
cache timeout query buffer patch request audit 82491
patch counter trace user user field warning schema timeout buffer 3278
level patch host level port queue cache gauge 2202
rollback query stream audit batch rollback rollback queue value counter 62289
report batch role role level 