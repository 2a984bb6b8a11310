# file 14533 of QVXAgent
ric socket rollback 50254
batch patch channel host queue commit report audit batch interval 3943
access client value error query socket debug request counter error service handler token level 39653
batch retry buffer socket schema 16688
table report batch schema 81637
counter socket session window user table level request request metric batch timeout report 90290
timeout record session error error trace pool batch counter commit rollback thread timeout access 74087
queue update batch interval access service rollback interval schema debug 83391
channel metric patch token host config module user table socket server warning session index 33883
query gauge response cache buffer server queue 14341
table service response pool access gauge audit request value 48134
report module module interval agent 9338
server interval update token config patch table level service status error report host 12773
module host session gauge table patch counter cache config user request 91136
access pool status module table field counter 93231
report request token warning response gauge socket interval timeout commit batch commit response request 2123
interval host metric commit port access response counter status stream config record table