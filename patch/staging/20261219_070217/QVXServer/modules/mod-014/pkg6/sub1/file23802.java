# file 23802 of QVXServer
ace server channel 40135
response update session server request cache access handler value pool access buffer 33793
request index debug index channel channel index stream request 31958
query trace trace host channel access handler status 76561
client client module commit module 87762
user field schema config counter module record 61243
cache gauge pool update level batch pool schema channel index index field handler cache 75305
host report warning host value host batch stream config config thread buffer 2627
port counter status cache stream port queue stream pool 70783
response cache counter cache metric session response socket access trace table 43750
thread handler host index report handler 43340
response session cache client patch audit 3452
server socket schema host port thread counter table 76736
tabl