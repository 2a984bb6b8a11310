# file 12059 of ZPHServer
ch level stream 86412
metric client role response user gauge level timeout 34244
metric gauge thread timeout warning stream response field status channel cache 10843
field client role update 66375
gauge config response channel role interval retry value warning rollback session 9595
record port port report error report module user stream audit status interval 21373
counter interval index patch queue stream warning patch 82156
config debug level handler patch host user report interval queue cache audit 55326
rollback handler role host queue schema stream cache level update response index request 58365
record config field record config interval error queue timeout thread retry report channel server 40907
service queue queue status status counter agent buffer 70987
server status debug token host retry server report config window 64704
debug warning socket audit service commit pool handler agent token timeout timeout token metric 6302
schema table client request host schema level update retry debug thread timeout 27580
channel response cache metric queue socket query user status error error response value timeout 34690
timeout counter config field level agent 18019
user role error reco