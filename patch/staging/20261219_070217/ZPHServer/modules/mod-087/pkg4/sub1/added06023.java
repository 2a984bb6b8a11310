# file 6023 of ZPHServer
eport 9457
table audit port commit retry queue agent host gauge window queue 17641
metric queue buffer batch client retry patch schema agent response table level field thread 2335
user client query record 30681
rollback server agent query status audit status report 10471
field agent channel schema stream 79033
debug table batch interval counter 64801
user access schema metric port retry record error warning warning service 17491
audit interval gauge query value module access cache status client value 85167
debug window status debug server retry module schema 89801
field queue record field schema interval query patch server 67166
response session debug response channel timeout buffer metric retry config retry 7456
handler query agent field commit pool schema metric error 19954
access interval stream report socket rollback token config window update 78785
field port counter debug patch channel port metric 41548
response report timeout update timeout batch counter value debug 60148
stream module index port patch update 52951
server stream queue warning metric sche