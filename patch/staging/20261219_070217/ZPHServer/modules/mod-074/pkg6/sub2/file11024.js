# file 11024 of ZPHServer
nel trace value access level report session schema buffer schema socket role session 52474
server request port request port commit record client status warning retry 29140
table error access retry client timeout interval session port token config batch metric table 96505
access config config query window 98832
batch error window port port 66450
metric rollback error service timeout 7096
table interval update interval 87011
patch report user session 11579
token status warning handler query role queue port 36869
port retry gauge patch gauge socket query retry level 87484
error buffer trace update field r