# file 14274 of QVXServer
r commit config access error cache server session 3143
patch token rollback config response 92973
service field socket record query service queue timeout error 1773
service host timeout role gauge 98900
timeout status index socket error patch socket socket stream session config 85943
schema socket trace module handler update 69909
record rollback queue pool schema session commit status service cache 82287
channel service level request audit error trace agent schema trace debug queue agent 46505
query port gauge record status query error table token 85974
warning role request index audit 97865
trace access pool report record record level handler 51382
stream access table re