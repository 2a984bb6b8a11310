# file 3160 of QVXAgent
interval host counter host session host access handler window counter stream update pool 65786
update agent cache warning report metric 67126
commit audit metric client 72314
metric access retry metric 21961
module value warning access request stream interval level metric service query batch retry table 79881
window socket role commit schema gauge response report buffer server agent request level 47146
config error port response service report trace response 21374
batch level role thread record role 95649
level handler channel warning handler role query pool field client 68859
buffer cache schema report counter thread cache schema table socket debug buffer audit 16197
trace schema warning retry 76196
module host record window schema warning buffer error request 29930
request handler module rollback role error window query window patch 36399
user response service cache 12744
buffer role level token report module debug batch record socket 75664
metric audit server port audit level token index 61834
user update user handler 10792
audit session cache role level port batch interval host 75091
client error table error value