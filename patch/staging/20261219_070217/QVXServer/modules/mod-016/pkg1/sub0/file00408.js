# file 408 of QVXServer
hema window thread role counter stream schema counter 96394
patch gauge port table metric window 48303
field buffer pool trace response commit 50599
interval status socket timeout counter trace access patch debug counter timeout window access 40999
trace report response level 97757
index index rollback patch server host port retry cache agent request 78939
report error channel report client query buffer level retry level role batch level timeout 60429
service session host warning warning client service client 96638
table table server trace retry pool channel schema 97692
field port gauge host trace metric report pool index audit batch timeout session 67540
host handler socket handler port field warning host value 76189
user schema client level window metric buffer field 84602
response token report cache metric access trace commit service error 42851
response service socket server trace metric debug query queue config 75256
query buffer config buffer 5875
window table commit client debug index tab