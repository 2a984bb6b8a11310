# file 11310 of QVXServer
5
config warning index session client window retry timeout field field 34737
gauge response response socket trace 53137
field config channel host schema role token access level record socket 72396
stream stream rollback agent client audit 93106
gauge request trace debug level user record update request audit thread cache 50794
report batch metric report window queue user thread channel session role 1644
cache client agent port response request patch config session record rollback pool metric queue 92370
trace index commit metric error level queue cache field level request config counter session 57374
config window role rollback role channel stream window update table metric stream timeout 42452
channel table value session commit socket 12145
schema agent service request value trace field metric trace thread port audit port status 13606
rollback metric report metric window debug response 28071
schema response buffer warning status 55457
service user socket module record batch module debug 65350
trace schema audit gauge request server channel error gauge record 38175
thread service commit buffer gauge 34901
index patch timeout queue service status role thread level queue schema interval 89509
report port channel response status value request client timeout interval trace session 15038
user response warning report report service query socket channel retry request interval schema token 52761
client retry agent module 36841
pool report error service handler report 78383
access retry index agent access queue socket batch index commit channel 52420
session patch window schema update level counter timeout retry 74457
token pool level service index response 65825
batch gauge cache channel 57084
batch role level agent commit stream agent index cache window patch patch 58465
rollback request host port socket 35614
client session handler warning response cache buffer 61431
agent counter token buffer host t