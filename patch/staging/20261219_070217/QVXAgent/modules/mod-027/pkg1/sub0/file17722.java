# file 17722 of QVXAgent
ver buffer 91342
server metric cache window commit query value server module status response status query 17113
port error timeout value metric field handler audit 77578
update metric channel rollback batch client 92588
port warning server channel debug buffer timeout handler status host role audit 66978
audit schema gauge update schema debug client access field buffer patch report port host 61668
port service retry status error response interval update 22585
service channel port interval trace gauge 52156
token batch level trace channel window session host rollback commit service commit gauge table 47918
module pool index query value query counter counter host thread 73469
counter handler interval socket 95735
trace server audit batch index audit buffer stream client 13201
patch role rollback response interval stream update warning 51720
role host token report queue gauge batch warning role report host stream buffer error 36016
server warning module table trace role record report service query patch counter cache 12840
index module debug role module value 99503
interval sta