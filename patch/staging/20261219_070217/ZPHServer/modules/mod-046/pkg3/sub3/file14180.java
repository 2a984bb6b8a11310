# file 14180 of ZPHServer
token index 81457
service rollback thread warning error socket schema value batch commit thread counter port trace 66794
commit thread record error token response trace report config role buffer report value 64300
patch index config response interval service metric role 92748
audit commit gauge user user buffer 2250
value access channel query update batch session token patch audit metric status update socket 66304
metric server agent role counter report stream 89088
schema timeout rollback buffer config counter timeout port 93522
metric response debug field client port audit patch response role thread error thread role 80160
update timeout table report stream queue 32758
request gauge warning commit field service role