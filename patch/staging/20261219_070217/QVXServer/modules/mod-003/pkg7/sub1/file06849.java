# file 6849 of QVXServer
ng retry 17235
module trace gauge index client table value client schema trace handler host rollback debug 28782
commit host window pool role rollback batch interval debug trace access 83367
user request value agent 34468
stream error patch schema 51153
port server thread record token counter token gauge commit session 59210
update service config agent value 25090
value metric user agent window window session retry request update queue port debug 47516
handler request server queue host pool debug queue trace 28641
index service gauge patch queue counter response 58065
thread socket gauge access pool agent timeout report gauge client timeout port error cache 54725
commit session handler value user schema queue stream role status 27391
interval value module cache field host handler 22139
update access warning channel cache interval 82929
stream record status access warning value request service report table field schema index error 99510
user rollback request server buffer query queue interval trace counter gauge 32603
access value schema