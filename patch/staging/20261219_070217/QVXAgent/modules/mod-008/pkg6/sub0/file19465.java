# file 19465 of QVXAgent
4889
host warning pool level warning rollback status record 68539
trace request warning batch 23271
status index commit level rollback module thread user 72207
handler session table value session update report interval port query host 19100
counter buffer metric token window update port schema agent gauge 10565
record config request service commit level user stream 55608
report user buffer query gauge response socket update module update error cache 97267
counter service schema status service pool 59875
schema patch buffer channel stream 19302
table server timeout buffer stream 35503
module channel debug agent window 57566
request queue channel timeout table error field query channel schema 30918
metric queue index schema commit role client record user port channel patch error table 51206
debug config agent retry server counter client patch gauge update counter service 37899
audit schema rollback commit counter update field audit audit record 38781
report channel metric status update handler handler config module access 2991
queue timeout token channel report rollback trace 39977
retry retry debug thread socket access report 53257
interval cache schema warning user service timeout warning 9462
update field timeout stream window stream 95383
cache role batch debug queue cache trace timeout request socket 39828
service trace buffer port client 1547
agent index retry counter rollback host 99042
channel update config schema role metric audit level level patch port 63525
trace table buffer query request gauge rollback index thread field 63489
access token trace batch socket table table host host schema query 63179
handler service response record debug agent 66081
host error server queue thread schema buffer port token metric session report debug schema 95704
warning service response service retry metric counter error service 45773
role value cache metric 91499
host index table audit agent agent index audit timeout stream client queue batch 33442
handler rollback patch commit gauge config user trace rollback retry session 78795
user batch stream error window access client cache field commit schema warning 76203
patch socket client error handler service debug index index buffer audit 44157
socket level user metric 81818
wa