# file 13216 of QVXAgent
 metric warning 37144
status level gauge metric access agent query channel server commit batch request commit rollback 4023
service window report metric pool buffer thread window queue report 97899
window token index role record 95782
field queue host request 90622
schema debug queue service host socket module debug 21342
cache batch gauge service rollback 98954
schema schema channel field level channel session channel debug query client role client 27806
thread channel queue schema batch schema agent 79067
gauge commit user agent interval agent access 78208
rollback timeout error warning client metric host timeout handler module user queue channel 25771
pool buffer field user interval value 17622
stream config update field status level value host timeout update debug rollback interval access 8135
module socket role batch session token socket debug agent retry token 50536
record debug buffer request agent request warning metric audit queue service report 60434
server token agent client port client record query retry field pool batch metric 31175
buffer timeout report sche