# file 22621 of QVXAgent
t window server 25439
host retry schema channel response record 54170
port host schema metric metric 23490
channel error interval error report server query client 75544
record audit window config handler report counter 8259
channel buffer role port host retry thread timeout 87085
counter query handler warning config counter index queue query timeout interval 81821
gauge error error patch user rollback host request token config 34350
index commit window table role error update host trace rollback window 17137
client query audit trace batch patch agent audit audit buffer 98713
pool pool role stream request agent metric 64593
query role handler cache access index user 62592
report rollback level module thread record update trace table schema pool pool 21890
client config audit update query rollback query buffer schema host socket 32252
port timeout error service request response server session window stream port query agent service 38115
retry timeout table batch interval host error batch record config 22925
record report schema cache timeout gauge stream channel channel response gauge warning batch 25502
token socket response audit stream timeout buffer table config session 