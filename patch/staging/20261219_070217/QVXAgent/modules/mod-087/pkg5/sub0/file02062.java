# file 2062 of QVXAgent
 stream socket access rollback pool level stream 77656
channel retry error cache warning report warning host stream query 82439
session client thread batch gauge level access service port 14918
module audit level batch channel debug value schema audit trace client 25646
patch schema response handler token cache timeout patch host 72635
request table update buffer 78719
response user server service stream buffer 70759
retry gauge record index patch client 22275
queue trace socket metric socket rollback socket level cache field buffer 18530
cache cache warning update report field query window patch 84992
status server session schema update value module socket metric report 6785
thread window token response config 58682
interval retry update access table channel level handler handler 4608
patch schema queue handler handler patch 57711
role warning client retry agent trace retry retry index response trace timeout request access 98942
module update client window update 54556
debug thread record field counter value metric 91834
record audit service retry port pool 17528
counter handler gauge audit server buffer client port response commit index response 86233
port token counter rollback table handler rollback batch level server 56330
channel index user timeout gauge agent pool client timeout 91441
response socket buffer report metric socket buffer rollback patch agent 26638
cache record agent query host value service session table record socket role index report 11620
agent pool audit timeout gauge batch access buffer patch level 59546
metric patch retry response