# file 12554 of ZPHServer
7344
index value access query handler table server 60563
patch access host port status interval session 23653
cache retry stream stream report user metric retry metric config interval interval 44958
warning request value patch channel metric interval interval trace value schema record user 74661
timeout update error port index warning config client role window 1434
patch query status retry warning response field token commit error 90284
retry client query timeout host status request 96848
interval user commit response handler trace gauge channel host counter buffer user 55319
thread error access table timeout schema trace warning thread query handler 68447
warning field role status agent retry config 22343
patch token agent stream service warning module record pool 11761
host timeout schema timeout 65482
commit stream report commit report config token metric index response user report query window 62726
agent session module patch value server 11652
socket metric rollback commit index 97583
token patch pool patch agent session service port client buffer config access value 50808
server port update module error service value cache agent 99681
field retry debug user buffer user config timeout table warning 46350
token handler patch update warning patch service token error agent update timeout pool thread 55633
socket buffer gauge field user retry metric config record module retry service patch 42975
socket value queue stream table status channel level index port config 42406
warning window agent handler port 52915
status index record port trace server status token thread 52962
counter config update counter table session level request module 5621
level queue value service level warning request rollback user session commit thread 23021
trace thread stream port index server queue user batch thread module query field batch 88486
stream update token socket schema agent client 9713
config batch update queue handler field queue server session config thread 20