# file 13529 of ZPHServer
27
response status query channel response trace 1611
pool record host audit 16898
audit pool access table report gauge index warning service 59713
queue user timeout token 72428
response counter request session level socket server 13418
status status thread schema update report pool index request host level agent 6825
audit metric handler server cache metric 30428
queue host host thread host 51131
thread trace rollback host query channel 90738
session table queue timeout server gauge user buffer server 85691
service schema socket retry error port level commit table batch metric 17702
audit counter stream metric patch index 35661
warning user token access trace agent update channel cache 244
role commit service session role gauge session 40400
module retry trace trace field access role 23735
timeout value record agent agent role level level table metric queue field field 93967
access trace stream client server pool pool 5973
metric config role audit audit field service 34928
rollback index status status report timeout audit 12913
module level channel port socket config 91027
session config query stream value index role client 18457
access index batch response value field thread token debug channel debug window module 68948
port request agent timeout index session buffer session value user value 75627
update commit audit channel audit handler host 99887
value counter record window role 1156
timeout index window session user trace commit response host debug user server 87938
value port queue socket agent buffer agent user metric 76967
config port retry gauge level audit batch query module pool 45304
pool warning rollback update thread update warning value schema 24791
level response batch channel error query thread 82647
schema batch report report report thread trace role access interval retry 43945
patch channel query server buffer timeout schema warning trace trace commit buffer 78732
service queue trace report level service access report 46837
gau