# file 874 of QVXAgent
auge channel counter config queue 23947
audit debug channel socket access patch config channel token table 11954
trace cache report warning request agent level timeout server error 48872
index buffer field rollback index token channel level socket server patch counter pool 91393
host counter pool pool pool user socket report socket 56455
host audit queue queue stream error client cache pool 74742
retry interval gauge queue value timeout stream buffer user socket buffer access metric thread 11448
audit response stream buffer module request window level client schema error session 79431
retry cache error table socket patch pool buffer 79833
response level batch table response thread retry queue role index schema query agent 55996
response commit field counter 79355
level thread cache value 24289
channel rollback role batch server user 38814
channel window host metric warning counter metric warning report request port agent table 72614
role service trace rollback report socket metric queue error error buffer 29327
metric interval user report 83327
table interval thread stream patch status 12828
channel metric module gauge request retry user metric 71793
report user stream interval table buffer role patch value table 47461
stream timeout trace gauge pool socket role warning index timeout token response index record 8057
schema timeout debug handler stream schema batch window buffer debug index field update 50819
role query config index record debug trace module gauge window agent response retry report 96609
rollback role commit server service access role 43586
table pool server schema role commit client counter config stream counter error 32100
handler warning table report gauge error queue role channel 31513
record request metric metric table session service 33630
index update port status buffer report module 42655
error cache patch warning 71683
user report config agent report port 42320
request debug status commit config queue channel report field stream report index 18016
table cache request module rollback retry server port stream response rollback 85267
b