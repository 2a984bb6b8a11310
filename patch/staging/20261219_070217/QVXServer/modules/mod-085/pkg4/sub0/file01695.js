# file 1695 of QVXServer
ort 50544
interval field service warning port service index channel counter client schema field value 19682
query audit config response batch report error 49531
timeout module channel socket client channel value audit audit debug debug gauge 43128
host role retry stream module stream request 55866
window request audit socket role request table interval port 72857
field level report handler report 3998
level role cache port queue record query error record gauge trace 9161
client retry queue level retry module token warning stream config metric value value response 41928
field schema stream retry 3018
record table request query access commit status 29340
socket config stream channel config access counter 58910
stream module channel stream handler index buffer service table 857
token access value port window port channel response batch status response host 87658
user window retry handler stream window retry agent channel pool queue service client 38872
request access metric socket query window table window field rollback service stream 71096
port value interval metric field port interval timeout socket update 52885
metric config retry channel audit host 98321
counter thread client warning access cache query token audit audit access 15862
update socket table value agent 59474
socket error window port 39163
gauge role buffer request token role request rollback server gauge access server session 53552
record report gauge index record pool socket config cache 15425
audit status thread index table gauge batch counter retry value 46225
user agent queue user service field request audit module index retry 58477
service request interval patch schema audit commit timeout index 29417
thread channel field rollback timeout 70705
record request report module 50211
channel update record access channel agent commit field port