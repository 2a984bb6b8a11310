# file 18874 of QVXAgent
etry audit interval thread query host request counter access access pool user trace 45586
service token warning commit level service 21321
trace metric service pool 74665
query access field timeout server 44173
service debug index token cache commit schema timeout table error rollback 41121
access timeout client port handler update report warning session 79098
field table pool port config gauge gauge schema status cache stream token batch module 3737
batch server status report cache value buffer config 80878
record config report stream schema stream trace buffer channel counter server schema channel 58495
cache field config counter commit 26470
handler server trace config cache channel interval patch pool 6258
queue metric socket level 27337
response query window trace retry trace socket gauge request server config commit counter access 60367
agent warning trace commit audit record record thread token field debug 28912
level access gauge interval debug batch error level buffer report report user 35177
server module token debug thread response session index retry 73523
user access batch audit rollback timeout report 88078
config schema patch queue commit interval retry gauge stream commit query batch 83063
retry gauge debug server audit record table client stream channel response window timeout error 53193
resp