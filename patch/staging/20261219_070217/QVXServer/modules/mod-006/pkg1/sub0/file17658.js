# file 17658 of QVXServer
access client counter 80592
request queue cache port metric audit retry channel port stream patch pool counter 14334
retry role request level buffer value 47183
socket service field table debug status debug agent port channel 71846
timeout channel update client retry buffer service counter 78699
warning level port update value service trace client 97015
field index status request 13497
audit patch gauge status cache host table metric timeout server user server 6269
error session role session query pool cache debug port 51998
module request window access audit commit timeout trace report interval 90895
query thread access error 71382
status session token update 50242
table port record patch field stream pool window patch field audit timeou