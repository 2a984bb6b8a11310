# file 23988 of QVXServer
rning server warning 9678
config cache field query 5353
gauge patch value error gauge commit retry cache role patch retry service 90805
token status server queue 49024
counter pool metric config handler cache port port queue pool thread queue response buffer 41647
debug module channel value handler service record update 50362
token audit status interval role pool service query request field gauge report 90281
report metric port interval 57748
retry index stream port module status 30318
session value counter gauge level counter request patch retry value stream buffer cache user 18169
agent client metric update table 67804
window socket window access commit thread metric server index trace patch queue 76410
thread config channel config report record 56266
role debug counter status counter module role counter access field thread interval retry 79085
error interval buffer record rollback window port queue module error stream gauge 19647
client status retry session window service 56982
query metric batch handler access status debug service query retry counter 44143
role host gauge debug access level record timeout 87663
pool host port host 48773
field thread trace table 81838
window channel debug retry rollback report batch buffer user config batch access record 72415
report handler retry module report 92287
debug access query debug agent audit value metric query batch cache update audit 19193
client request schema service cache module table token level gauge value host counter value 56322
socket module cache retry handler cache config debug debug thread metric queue 30362
host counter value host debug update 1247
table batch schema schema index queue time