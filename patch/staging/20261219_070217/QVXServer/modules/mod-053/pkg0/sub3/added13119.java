# file 13119 of QVXServer
 host stream status response 54194
port thread pool warning port session batch trace 60495
stream socket retry query client field window 84751
user client module service request patch metric index session commit retry 22568
audit schema query response client handler audit 70099
interval client role token thread table request role host warning 12009
update timeout interval cache table 54383
error service update agent level retry 38106
access token level index port port field pool 6662
commit warning request warning audit report 72045
value report user role trace 69340
commit schema table role service field pool pool record timeout interval table report port 94154
client thread module channel batch window level client config response table debug 46405
stream access buffer role trace 54788
handler field config server timeout role rollback handler client 69146
port batch module level session error user update host debug 57717
warning module channel value commit timeout timeout agent index 80028
thread debug request service module query session user server queue channel response server module 62256
client socket retry timeout metric token queue agent 69286
metric user buffer handler 22367
gauge report stream report client record timeout debug counter error level queue 1422
record warning role index field 3209
pool debug pool thread schema socket counter config table access window port stream 317
port cache gauge pool socket index 41307
host pool buffer role trace patch window trace value level 50922
queue audit access status module 40754
channel index index status patch error thread 742