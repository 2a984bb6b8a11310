# file 1180 of QVXAgent
er table update pool window 23822
report index server service patch window error 14555
report record audit counter 23313
counter update session service config table query error access config request buffer 17536
port commit request warning handler retry level pool response buffer stream table server 26058
report config trace cache buffer window thread timeout thread schema 89937
report socket audit server access channel handler socket config 75071
channel counter gauge batch client cache batch host counter session record index 23346
module schema debug queue session rollback commit access update timeout commit 76096
field queue gauge window user agent batch cache 68848
value commit metric timeout server commit token gauge user rollback debug 98713
trace role retry field gauge patch client counter cache audit 94356
server field agent cache pool gauge update error 37762
audit channel update trace 77524
response warning handler service port client record pool 86875
socket client server thread 65740
user session gauge rollback buffer schema 52463
access field session batch retry host patch user audit debug 59694
agent index window user trace access socket rollback cache report update record 48953
user user queue response update client channel 67528
debug table metric metric server host error batch audit buffer value patch counter index 19185
patch query client timeout server 15363
counter debug cache status stream module config role channel 80168
error request access user 84985
cache interval metric window query value 62907
patch query schema service record level module batch interval service 12375
buffer interval field batch session warning update 8595
config pool counter request patch client pool service port socket field stream trace error 12579
commit audit client host pool agent config schema cache handler warning value timeout access 34607
thread index schema socket 19160
respons