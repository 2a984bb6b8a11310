# file 18487 of QVXAgent
retry schema thread 48553
retry error value index channel gauge port session client retry index 9629
commit window agent record index service 8745
index timeout query window cache access audit level report 25043
role report rollback config access record client retry query port client role pool 41814
record record request batch response user schema metric table 75272
pool thread socket response 46786
response service config debug user error role agent counter interval 56853
counter pool batch patch table channel timeout request error interval socket level status channel 75441
config record host index service error config client