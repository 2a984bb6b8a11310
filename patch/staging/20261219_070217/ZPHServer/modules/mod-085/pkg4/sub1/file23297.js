# file 23297 of ZPHServer
e rollback rollback thread cache error thread buffer commit 6294
value schema handler buffer agent batch value commit 54825
metric retry role record batch session window table client buffer query 75105
field batch retry debug service level buffer socket 39266
cache patch table handler trace index 78250
status token patch access cache cache batch record window 11588
cache table server metric 74131
cache field audit channel schema update response role level debug port gauge 63768
batch interval debug role handler request access module token 98266
stream debug timeout host config trace 13324
port request commit query stream metric schema table rollback response access audit queue 46242
level rollback access update user commit 66088
handler queue token service session patch table warning 93589
table buffer schema trace agent agent handler 46399
value debug agent host 15095
channel module buffer stream report 19032
patch value session timeout trace status config debug thread index port cache 52341
user client server report report 74464
batch report host agent handler stream request value retry debug 66103
table role index host index request field rollback 13847
batch audit rollback retry 28724
host error gauge commit 19002
stream level debug buffer thread error status warning 63591
handler access batch han