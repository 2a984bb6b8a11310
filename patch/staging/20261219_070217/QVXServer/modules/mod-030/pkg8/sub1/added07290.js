# file 7290 of QVXServer
t user metric retry schema patch metric query batch warning update 69279
index channel patch token thread schema gauge access batch metric 99400
user error report access thread window channel 35124
counter retry audit agent trace record audit counter access response warning module index socket 69926
report timeout index session debug query rollback gauge report agent 57378
access level debug commit value rollback debug value commit channel record stream host 1809
service cache server user queue user schema request thread request 9258
request access client debug window response service 81499
commit index metric commit request socket error thread interval 25548
server schema thread buffer host token socket server 31840
service audit commit record query response interval queue error channel pool port 63269
token value access metric index gauge response commit counter patch patch metric 68093
gauge session response socket report stream commit commit port channel index pool error 57180
channel host level cache cache user 15576
record access session gauge index field query window window module gauge request 23634
pool cache gauge batch request value error 63629
error counter stream report 30144
interval gauge config index module status service 53261
field rollback user interval trace queue retry 44399
status batch warning user query agent request 71505
pool metric patch agent debug response pool socket 10044
s