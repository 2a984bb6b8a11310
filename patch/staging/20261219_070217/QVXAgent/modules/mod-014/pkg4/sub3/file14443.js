# file 14443 of QVXAgent
date buffer record thread queue status audit counter 2078
commit field stream patch value audit table module patch commit gauge server cache 64775
interval service interval host host level config 31234
server update counter debug channel user trace 27927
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
module retry trace trace f