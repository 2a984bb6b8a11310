# file 1558 of QVXAgent
ole record client client counter query handler interval retry 22684
index agent window response level report config 14844
retry request response cache audit access debug counter cache host 29805
batch report client token 14722
thread trace level trace 59235
config level record thread retry agent audit queue socket field 62196
index audit batch service server buffer batch index module buffer value 96771
gauge value port server channel token value 76687
channel level level response audit update port queue channel audit batch metric error response 89826
config service host request field server status debug 50337
index response commit schema buffer trace thread cache pool 9772
role cache queue thread 94312
module value stream batch port 75124
schema value session pool commit host warning counter schema 23226
query warning host gauge gauge token 7637
user error rollback rollback audit reco