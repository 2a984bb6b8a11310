# file 4729 of QVXAgent
ead user query 34834
stream level batch handler agent response session level access 17941
token config session schema user window report queue commit 68984
audit role session batch gauge 63858
batch cache host batch field level session 27171
handler rollback query role socket query config stream port debug audit status config batch 17810
rollback record cache schema server request 38445
request index port handler access status counter 72987
queue interval stream request schema metric metric index gauge gauge session commit audit 31026
session commit patch request pool session channel response role update interval 74984
interval index rollback counter session response service 56131
thread module rollback debug gauge query socket record config table user rollback audit batch 45059
config trace window audit user port 56184
pool index interval table token request warning batch 45503
audit metric table module client request user table queue 60530
stream commit report session value index 47223
user access gauge config host patch agent user agent metric 87351
commit schema module table batch 