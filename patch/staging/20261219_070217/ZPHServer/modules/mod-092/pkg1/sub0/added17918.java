# file 17918 of ZPHServer
tatus host audit 97574
audit channel service commit config 45332
access debug counter rollback patch pool batch field warning pool session counter 97858
level server error warning session socket 92775
user stream session interval record error agent level batch schema 17646
commit gauge warning debug stream metric error stream response 8058
retry config error timeout metric table cache timeout table trace metric 70228
cache server thread update metric patch gauge access record 10365
interval counter user service rollback cache commit access request handler 3349
metric value socket rollback timeout error rollback role request 19617
retry update metric buffer counter cache pool buffer module 95345
role counter config warning retry queue pool buffer port server response 38892
schema value table counter debug status stream timeout agent interval 56112
batch buffer gauge socket schema request interval socket rollback port 62692
access query value handler window 85245
field interval service client update module 74338
patch batch client config patch session role session user 81062
access window window update query session metric service audit 50157
socket host debug table handler 29423
audit index value 