# file 23533 of QVXAgent
alue query socket server value interval 96494
batch config pool port retry gauge field retry status audit session 4402
thread audit server request retry request rollback record token request timeout token access host 30293
index port config trace window stream audit 66070
index level session session debug update cache pool socket request update buffer 17227
handler role commit user query status cache config channel stream debug batch module batch 14970
error update counter rollback query user response stream gauge debug stream channel warning 10105
pool stream level value service config counter table agent pool value interval 38335
user audit audit server retry cache buffer agent record table buffer rollback 48055
token service response agent 72808
channel config rollback port config 53392
value schema agent client status retry stream report service update field level 30173
trace query batch report record config field 89880
gauge retry report timeout record query session server metric 87193
error port trace response table service response 60170
window record timeout thread window agent window value batch response pool status 94283
service client host field update field batch rollback metric gauge user handler report host 77621
host counter queue schema table response batch gauge rollback timeout 8128
stream table pool batch thread schema service socket metric server port record field interval 19997
trace trace report record timeout level config server port debug level module 63613
level config metric value server server config debug value access table cache counter value 33474
schema module warning pool status host 