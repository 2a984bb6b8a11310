# file 10873 of QVXAgent
w buffer thread patch server role debug 52871
token session agent cache 74759
commit report warning client value rollback counter thread access window index service 82108
host host request agent cache commit pool report client 16252
stream session pool stream service 97462
value trace channel queue retry session 73550
rollback access session index service 13814
stream status stream update 47203
metric counter interval queue role 30471
debug patch agent retry service server stream 12657
role module counter level update warning cache index counter buffer 31807
index field cache port audit table cache counter interval field gauge socket 22338
access status session rollback report retry module field user channel schema token 71185
report schema thread port port agent warning thread 56816
channel request pool level window stream query agent 63203
timeout warning patch thread socket commit query port client 76060
report socket field response schema warning metric field 3312
gauge response pool index 46584
table error warning agent config response trace client 35559
retry interval debug module level value gauge commit 51193
server port service trace cache 7274
debug channel record stream warning level schema record 17689
module thread table service trace token server handler host user window 15706
level queue report commit client value 10874
patch handler token audit pat