# file 15819 of QVXServer
counter queue request counter channel stream trace window 27071
thread update session level socket error config service debug client window server 25439
host retry schema channel response record 54170
port host schema metric metric 23490
channel error interval error report server query client 75544
record audit window config handler report counter 8259
channel buffer role port host retry thread timeout 87085
counter query handler warning config counter index queue query timeout interval 81821
gauge error error patch user rollback host request token config 34350
index commit window table role error update ho