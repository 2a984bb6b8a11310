# file 13981 of QVXAgent
rvice client host service role update 28882
role warning value commit warning response metric audit counter 69619
rollback window config metric warning record error request host query port 38300
record report access interval pool queue counter agent host retry 78035
level error patch metric timeout request 89263
module status debug access 3778
client rollback thread timeout 96528
request table access warning queue 12358
counter window commit s