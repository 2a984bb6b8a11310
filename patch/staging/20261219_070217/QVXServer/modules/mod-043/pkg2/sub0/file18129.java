# file 18129 of QVXServer
h status status query port schema 83061
update channel server query handler field index 95268
interval update buffer buffer status schema agent warning port interval trace index module 12036
module retry service channel timeout schema 69623
metric timeout stream stream update session update gauge service 20632
server agent handler metric 36669
level host table module retry thread service gauge 43722
stream field queue update socket index channel cache stream 32501
retry schema debug socket level 74899
index port rollback debug pool audit rollback 23
module patch warning cache pool session token update response handler 67985
port trace metric status schema interval patch batch table gauge 54195
host gauge status batch status pool retry index 31736
gauge metric channel service rollback level token response 65965
channel thread buffer response schema error query timeout patch retry cache audit query client 11915
value counter service 