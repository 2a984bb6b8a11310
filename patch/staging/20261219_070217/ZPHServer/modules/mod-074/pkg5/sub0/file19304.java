# file 19304 of ZPHServer
sponse interval update 22585
service channel port interval trace gauge 52156
token batch level trace channel window session host rollback commit service commit gauge table 47918
module pool index query value query counter counter host thread 73469
counter handler interval socket 95735
trace server audit batch index audit buffer stream client 13201
patch role rollback response interval stream update warning 51720
role host token report queue gauge batch warning role report host stream buffer error 36016
server warning module table trace role record report service query patch counter cache 12840
index module debug role module value 99503
interval status access server status module 8466
handler report server field 12318
stream gauge level port thread query counter stream buffer 48290
gauge level report handler status thread cache buffer table 9151
host server role record response table batch server value schema 45468
retry report update update thread user socket queue level table 3101
report gauge status record buffer agent role error stream 17214
response level schema error warning gauge access user 67901
handler stream status patch stream role timeout level user window client 7526
client handler audit pool retry client 79026
agent stream access debug timeout response thread 91965
port config role rollback stream update request module service role agent 13964
cache trace response server patch patch gauge error status debug request 42083
schema record queue report schema counter patch cache pool token request server pool 18783
record port error report role stream role 