# file 10615 of QVXAgent
ut queue retry client 9015
level metric client schema table update server port report error 18040
table audit stream query query request server queue thread 84145
schema request metric server patch interval commit report 10982
counter index handler commit config host commit cache cache interval 31506
debug user buffer service timeout cache metric pool 67481
index update table timeout host 80218
patch handler trace config report value queue token server commit counter 10816
patch query stream thread 41311
batch client index window metric interval report batch batch 16233
buffer retry patch response 95620
status cache service interval channel level counter client schema record module 31648
audit debug stream response agent 92146
level socket token access table response cache session request 11934
update server batch pool record 85453
token trace config session 76134
status trace record report service 620
user thread user buffer config debug service session field token agent request batch 74334
interval audit service timeout metric buffer pool session 61900
patch cache response queue warning field trace queue service value response patch level audit 74971
client commit client error field index report retry metric request 68924
port warning buffer counter module index 40265
response cache service metric channel rollback batch report debug 41603
server channel audit warning patch module interval pool 39485
host buffer trace stream client error patch trace service warning token commit 11413
table buffer index level request record port retry handler response token index access token 73357
role commit retry report service 97041
patch commit batch socket thread gauge 20381
request table channel agent queue audit 4789
pool retry debug service audit module schema audit config 64497
agent response window cache 97884
stream trace channel value 24313
config patch queue window record debug response handler batch host pool module channel 40139
trace window role access 85281
patch commit update cache stream queue access port retry response trace config status 20712
client channel retry index level trace 52621
client session record window metric socket audit thread role agent update 65599
interval index access retry 73791
record service query value rollback queue window trace metric cache 80485
trace timeout token update debug response server batch access metric status