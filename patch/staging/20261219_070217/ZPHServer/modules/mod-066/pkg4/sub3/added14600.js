# file 14600 of ZPHServer
781
channel handler config session stream warning channel index gauge agent batch timeout 62790
access timeout host report 82746
cache service error schema interval service audit error value retry timeout report handler rollback 49518
level field response metric error queue metric query server batch error retry timeout 2759
commit query socket client gauge index 73047
channel service user request 54701
debug value field record counter session patch retry 64858
query timeout host stream table service service service session audit cache interval timeout 39276
pool port schema counter table gauge response counter rollback trace pool gauge 13175
session client debug update client client error stream report 21126
stream status pool warning patch status query buffer rollback field 27935
session index user window access counter access server report counter 59878
buffer rollback debug token 50672
metric config thread request table interval gauge commit client batch field 11006
index audit config client service user field trace query 69424
gauge response response module table update window 68208
audit status handler thread commit debug report commit cache retry warning 58868
service metric trace port user trace session status debug token rollback host server 83800
access socket value gauge 67743
retry gauge debug schema 57118
config counter update handler metric buffer channel 38994
handler status schema cache service level index client thread buffer client status 12878
queue table value client metric gauge level request queue 96029
host window queue metric 16364
rollback schema report handler field access counter 86445
thread service gauge audit update rollback config request session client window handler query 60733
user batch client interval batch patch access response config 2920
table trace buffer agent status window channel counter socket 6121
field stream status gauge report update 20036
gauge status token user 35993
index config token server port thread report token thread rollback 60012
update audit channel timeout agent agent value debug socket handler user 23758
gauge agent counter sessio