# file 7550 of ZPHServer
ecord user gauge thread access role 16506
cache cache metric queue session user client status port level 63369
metric level error trace session index socket retry request error index 20111
request gauge metric report trace request error response commit 96939
audit module role session timeout agent audit config rollback window error update 21383
agent record warning handler table value window table request interval 85583
audit retry rollback response token 67656
schema counter token error interval module error channel update status 17148
update level channel commit module 46004
port retry token audit query server channel user channel 26689
error socket record record trace debug thread audit debug error schema update 69565
report counter session cache queue buffer access 46541
host index response status 71608
channel session value cache commit 68798
error port value audit trace access record query 76011
service field service socket warning field 8252
update client warning gauge role level role 76008
error user error module error commit config access error cache server session 3143
patch token rollback config response 92973
service field socket record query service queue timeout error 1773
service host timeout role gauge 98900
timeout status index socket error patch socket socket stream session config 85943
schema socket trace module handler update 69909
record rollback queue pool schema session commit status service cache 82287
channel service level request audit error trace agent schema trace debug queue agent 46505
query port ga