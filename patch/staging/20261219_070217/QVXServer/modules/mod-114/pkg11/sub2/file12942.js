# file 12942 of QVXServer
or 98038
thread commit table config stream value pool counter server audit index metric report value 69292
role status handler query schema retry 50566
metric config rollback table agent socket index timeout query update buffer error value session 72516
query commit index buffer batch module status port 20342
record buffer user status debug socket cache server channel 97815
rollback thread trace warning channel record access socket table server service channel role 70697
buffer cache gauge request commit access handler buffer audit level port report access table 96627
schema error pool port 47129
token access metric queue token timeout error config trace gauge rollback 64500
response role socket cache 1428
window rollback host metric server response retry audit socket value pool table retry 50089
debug commit patch timeout 42656
index channel commit batch token agent rollback request client thread config 5442
token agent warning record agent status queue access value schema audit 32786
service role service token counter client module gauge user batch debug 24661
batch rollback batch config stream socket role audit queue status retry channel 48724
debug service host window debug 95644
level metric query channel 2031
debug timeout request module patch table response 16017
interval queue metric token update 50602
rollback channel debug field report service value cache audit client 11634
socket host cache commit value handler module 84242
patch metric server metric warning record status socket 33549
stream value channel report server port 21823
audit role socket report 97144
trace debug request session server service metric module status pool pool 23589
handler level config error port 67130
access warning queue handler access response error module retry query 23814
index user commit agent 56063
pool metric pool client level query buffer queue value channel gauge error request debug 63974
inde