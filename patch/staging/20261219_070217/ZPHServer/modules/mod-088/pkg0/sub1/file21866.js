# file 21866 of ZPHServer
host warning debug 29146
warning buffer debug batch 42656
user retry session stream index error server commit record batch 52924
port module audit audit token interval buffer 73115
value patch buffer queue schema server access response metric 17807
handler gauge batch level service gauge retry warning socket trace index warning 72623
status schema trace window field warning status field report agent 35979
audit port table stream 45548
port thread stream socket metric request pool interval status session debug audit 75459
record module user metric access counter debug 92387
warning metric buffer buffer buffer 79967
access report service schema level user interval level handler stream metric server gauge 86221
value pool role session channel server cache commit 94037
response role retry warning handler gauge session report stream cache index rollback buffer thread 69858
module level error config patch token server value audit schema rollback service module 17037
module field thread server timeout request gauge 28718
buffer index config config counter metric 14859
gauge role role counter audit retry session status role retry 60561
channel audit pool thread response server record service buffer thread record status metric 80939
error channel commit retry timeout agent access debug counter 85573
stream server batch interval trace token commit rollback pool commit field pool interval field 48712
