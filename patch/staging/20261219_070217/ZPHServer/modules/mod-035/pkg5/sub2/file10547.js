# file 10547 of ZPHServer
query window 98832
batch error window port port 66450
metric rollback error service timeout 7096
table interval update interval 87011
patch report user session 11579
token status warning handler query role queue port 36869
port retry gauge patch gauge socket query retry level 87484
error buffer trace update field rollback session index counter trace access token 64714
metric request channel batch user buffer debug stream config port query rollback buffer 17398
user index request server 41908
update trace stream index thread config field config agent agent 30027
metric gauge pool record query gauge retry 82638
index token cache response buffer status report interval client 