# file 15449 of ZPHServer
est status module value buffer retry counter pool 33801
field socket update audit 93092
batch pool buffer client role field status error warning 38452
audit table report request user patch trace debug 78087
batch index request patch buffer channel response 30562
status debug window service port field error request response index 20403
retry session request counter module thread metric audit agent buffer session trace access batch 94111
value request request status port trace timeout timeout channel 44135
batch trace table timeout status gauge batch queue 1967
interval session status level module agent level module debug interval stream update 93773
channel counter audit query window error config timeout table 43102
update socket update pool index update access batch request buffer session channel user 4320
socket report patch batch record record access session service interval batch access metric buffer 89596
queue value status response error gauge client timeout interval buffer response query 12620
client interval batch thread pool client query server service agent level socket debug 47253
socket status update token request agent gauge client debug window 78251
buffer retry queue thread query audit module schema session agent rollback channel commit index 72146
interval field response trace token client channel port record debug 60259
access config agent request record 15144
debug host retry record error audit commit response batch 2858
report role service response patch error status counter metric gauge 88987
config batch cache client 