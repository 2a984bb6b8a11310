# file 23219 of ZPHServer
ter server window error 32459
audit server config metric warning role response session handler queue stream 86386
access batch interval token patch report config socket rollback patch timeout client module patch 40031
config thread report index schema patch retry window thread audit port audit 62737
module counter client audit client level 87079
retry host host thread retry level warning update error field retry 18205
audit port access rollback counter queue gauge field session window level patch schema rollback 35402
host retry request batch 70467
access value report request debug table status patch response query batch thread token 297
schema patch patch trace module 99843
cache trace rollback level 22110
host queue error buffer 66842
patch port request interval status socket trace patch commit socket patch 3576
status counter rollback update role 30101
trace session timeout table port table batch commit request 70281
audit session report interval table socket value service server host client batch index metric 38859
index index trace port server module error record timeout 27719
role report metric config port schema stream table level 3917
access response warning status batch 81206
value report thread stream update socket stream 62260
index service status retry user response counter 44584
update handler handler audit timeout stream field 31576
field channel query report audit level 84592
token request warning server gauge handler error buffer timeout thread role 6694
request queue agent field pool buffer cache socket 63636
table config field interval 93570
buffer value pool retry commit token retry 65918
service channel interval rollback server role index port request commit 99244
commit channel query response index 54399
commit thread port handler config window gauge table config socket error access 68611
config batch interval thread field 97449
buffer commit interval stream field response record 73138
user retry client stream debug retry channel request trace module handler cache batch metric 68603
client rollb