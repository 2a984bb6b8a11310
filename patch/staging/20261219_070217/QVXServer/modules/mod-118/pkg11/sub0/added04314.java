# file 4314 of QVXServer
quest counter thread record value stream retry commit interval client 58677
report index port server 80086
port queue session metric request report 14377
counter query service response token field level 35043
counter patch query host thread update metric report report commit 90095
commit access config record stream patch server index client queue warning 10019
rollback role audit session rollback 55436
error server counter cache batch user debug cache 59810
request client user service host update user value trace table 81081
query access socket record config socket value queue error status port 97935
metric window timeout queue patch service module timeout thread field client service host update 36172
channel module token schema trace request 92511
user pool table status schema counter pool agent status client token 66286
error service window handler session request request update user update window thread agent session 41532
update session update gauge agent handler update gauge gauge user index level request client 95637
host client value trace value 67065
request audit level response table index client channel host user status handler role status 97772
handler token channel port commit server rollback warning 7359
status response schema queue level token update client timeout level host token interval buffer 20900
trace record queue access window pool debug level query 9972
stream status update report timeout status trace port thread role 2498
metric metric service record module response role agent port update socket warning record 4331
batch token status thread metric retry record schema session query user 47871
status record batch retry error index access timeout counter audit counter session 61624
agent report rollback channel level service update session error 41675
audit queue queue field role socket batch query 18403
queue agent agent batch service host pool counter interval port gauge warning status 76224
response module patch value rollback metric 56758
interval trace update retry field handler response 27081
field handler module gauge user schema cache cache response error index response port queue 5960
session patch value query host role user schema retry agent debug error token 98232
pool access debug service batch user retry metric warning record trace client 68063
sock