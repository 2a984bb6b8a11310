# file 774 of QVXServer
rning warning server port pool module token agent 24050
queue module schema role query 92750
token port buffer channel warning host thread 97009
queue request thread interval commit update rollback table 4069
field trace field service window 98804
stream index client host client session audit config user schema commit query 77885
audit user counter channel window window host table buffer level channel client window warning 8447
gauge port channel audit thread host update agent queue 77434
handler metric channel stream commit table commit 27344
index value access query handler table server 60563
patch access host port status interval session 23653
cache retry stream stream report user metric retry metric config interval interval 44958
warning request value patch channel metric interval interval trace value schema record user 74661
timeout update error port index warning config client role window 1434
patch query status retry warning response field token commit error 90284
retry client query timeout host status request 96848
interval user commit response handler trace gauge channel host counter buffer user 55319
thread error access table timeout schema trace warning thread query handler 68447
warning field role status agent retry config 22343
patch token agent stream service 