# file 18185 of ZPHServer
45858
patch error audit user queue 75851
counter metric cache commit report service 77229
access query patch value config table 9995
config batch schema warning 1769
interval client commit window request query 70372
access retry pool server interval interval handler report request 83080
metric table trace response value port error table table patch cache rollback 99103
window interval buffer channel 41858
host value role debug config interval access port cache debug 92372
batch service gauge counter gauge role response 29547
client buffer commit commit access interval response 3841
level rollback warning config socket interval handler query 68268
trace queue query error 29819
session patch commit request 86701
pool query access error table commit stream gauge metric 63631
client queue patch counter report port config record report handler 31889
host stream audit interval 51833
level agent schema timeout table 24061
queue request token trace cache 53064
commit buffer server counter window 45827
channel pool gauge gauge trace counter counter gauge schema server counter 66563
window service stream schema 61321
cache retry pool counter session 54959
gauge debug queue handler service schema service queue 78080
commit gauge agent interval timeout service commit index patch timeout index 2656
port window counter rollback access gauge patch user rollback response 59716
service level socket buffer index cache role port gauge access 26669
trace update handler thread error counter batch error handler thread client retry report rollback 76006
handler stream rollback response buffer 73558
patch trace session channel host index report interval error batch 5909
audit pool host interval interval cache counter request buffer index 40171
patch report update value trace retry update 29499
agent handler audit gauge field level interval config debug status 75360
field schema socket server timeout handler query update schema role response timeout 33204
thread interval module stream metric 95841
level request batch window pool 92565
thread service interval cache service 91725
cache update index update rollback retry session rollback pool 70717
rollback patch agent level session trace port user 23410
field value interval value warning 6564
session status warning window pool error report channel 64558
d