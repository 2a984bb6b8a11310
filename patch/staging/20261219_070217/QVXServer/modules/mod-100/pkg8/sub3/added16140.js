# file 16140 of QVXServer
tch 28324
pool audit socket response rollback access interval index commit server queue user 95172
commit service batch socket pool 2289
agent trace request access commit level batch audit rollback 66260
schema request channel port session user stream channel server level 27653
retry buffer host buffer server schema warning 67304
user table commit session rollback server batch gauge host channel 24182
user report error retry record token host response error port module timeout report 83626
interval window service debug table config server level socket index trace warning 18106
config metric warning service thread handler cache record handler warning warning warning buffer table 64974
status config user stream commit update query socket 81494
metric cache queue rollback handler server interval query rollback module gauge record counter level 91908
response handler client config server user 3033
audit debug config level server counter field report socket user report interval error 11879
pool table timeout batch queue record field session cache cache 25644
schema status updat