# file 23931 of QVXServer
 window table field value debug report channel pool value record counter 3658
cache config trace patch port 70855
query thread schema socket role config metric timeout agent config trace pool report 40860
interval cache request access level retry token 18585
service timeout index channel rollback index 7147
audit value session retry role port access value config trace gauge warning 91074
gauge queue counter server 76401
warning commit access module cache timeout buffer handler stream field 56206
batch metric commit commit access rollback timeout user 78593
request error index table socket timeout update client 98970
access error pool field rollback channel rollback 70349
commit index timeout batch host handler 47458
request query patch host batch channel buffer 72910
update thread debug level level token session channel interval patch module service response 22178
value config retry retry error patch role 3051
token timeout window access metric token table rollback interval batch error window 37372
batch gauge commit counter thread gauge 84558
window module retry agent user 95347
level index retry level patch role client query port field session session queue 3790
config stream warning status token module status window index buffer 90128
port thread batch query handler trace warning 20532
config role batch update status level status access 20596
error queue config index interval report debug retry 37798
report user rollback gauge socket request metric audit port 84092
thread timeout gauge counter batch port level commit user value module stream role 42733
channel socket window channel channel config 67210
cache value thread status host timeout warning status channel record queue port 75047
cache audit service report index module server value status gauge 9525
update config patch report stream token port value schema metric 10793
server stream port pool config stream patch service audit thread access interval port 337
access query server level stream field 5234
field queue timeout interval interval host timeout thread status thread buffer stream error value 98776
agent error token table role 2365
buffer trace access role level audit port token schema update socket value port trace 55690
token pool query channel 39622
token window index record config channel query retry request pool debug 14611
audit channel handler trace socket stream request debug 51936
access warning update access client schema gauge rollback query warning 69885
gauge field queue session user audit 71011
counter request trace report 47166
report socket batch error handler user host port counter error port 35073
metric table queue level socket module server host retry port 33193
audit session channel table error client handler 51521
queue audit user gauge cache 55951
audit record user record value 8483
user warning request field socket port window host sock