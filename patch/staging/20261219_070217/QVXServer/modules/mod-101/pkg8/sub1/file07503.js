# file 7503 of QVXServer
dule record thread 41926
value trace index host role pool port 15818
response host interval pool record service query report thread cache response table batch window 1200
session request user batch host port gauge query counter warning channel access batch user 3267
channel trace status window retry field counter error token gauge 38517
access warning level warning agent user pool socket status access 1124
debug table retry debug channel trace 53377
service metric trace thread host access host metric user server access 14273
queue counter level table index record pool session cache server level thread 66926
socket level session patch token 37189
batch level response agent request pool counter client agent trace user 96752
table report agent window user index gauge access field client agent schema 93052
response gauge handler config timeout buffer user 85232
server audit channel queue schema thread channel queue handler service level 10322
field warning channel error interval warning buffer thread timeout commit request 41939
response report warning client audit status response rollback status server service 76599
role counter host query index request patch user stream 93925
session port level update value commit counter report schema timeout window response schema 36435
channel field token gauge timeout request index warning pool server 99079
server host module handler 31887
config stream channel query 21128
trace error error rollback 18623
schema client commit interval access 26002
port rollback level interval retry patch timeout audit role queue 7910
report table stream index window thread agent report client 33965
port update schema interval service port gauge pool query 22969
cache request response cache debug commit table window user schema 65000
handler config host config trace metric channel stream patch pool 11179
gauge value thread rollback commit handler socket record trace role server gauge batch 11480
agent report service channel access module user schema 76110
thread port user queue interval channel 64073
index audit field thread gauge 65772
port audit client batch 18226
stream update window request 98111
report window queue query module commit patch timeout window record value retry batch 98522
channel debug table table client 53558
table request channel rollback client commit query batch server retry port client audit session 92755
response agent schema host token channel interval port debug 1720
session index schema rollback config update port update window 74172
timeout warning client server user client report stream buffer service warning gauge 4398
request gauge level server metric record audit retry 38415
server request user retry server gauge channel patch record batch warning 5852
audit value record thread service status client gauge response access 9423
interval config module buffer port table port access error value client patch server socket 63567
retry record channel host audit module service retry batch r