# file 13668 of QVXServer
host index module port agent request table retry socket index update 93009
trace interval request field status status channel schema counter module agent 20407
host server timeout client gauge window schema window access cache agent 83333
server thread query user cache handler gauge handler channel 6665
access trace host window status stream window agent record port warning update 53689
rollback client gauge interval value session session 72240
client value trace field error window buffer metric report rollback value audit thread session 54361
pool level stream token debug channel counter token index 81457
service rollback thread warning error socket schema value batch commit thread counter port trace 66794
commit thread record error token response trace report config role buffer report value 64300
patch index config response interval service metric role 92748
audit commit gauge user user buffer 2250
value access channel query update batch session token patch audit metric status update socket 66304
metric server agent role counter report stream 89088
schema timeout rollback buffer config counter timeout port 93522
metric response debug field client port audit patch response role thread error thread ro