# file 23387 of ZPHServer
er request value retry token report 88478
config user status error 1498
port access thread level 84418
warning audit update metric warning 81451
audit warning batch retry host value rollback stream interval server host table 39014
channel trace record audit patch counter commit buffer role role field timeout status record 29150
rollback host interval module token patch cache metric level timeout response table buffer 89281
agent report metric batch role report interval query report agent retry batch handler 64940
config gauge session status queue warning host record table 90228
request audit field batch debug rollback 2891
warning rollback handler session debug socket access port request config audit query 5804
metric rollback socket server session access metric schema 77841
server status schema socket 9390
index user status commit buffer trace rollback schema token response 11085
socket status pool rollback request audit socket access handler cache interval 92543
pool token update rollback field config 86691
channel record client cache status query trace cache status time