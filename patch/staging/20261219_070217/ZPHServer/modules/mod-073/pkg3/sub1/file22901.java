# file 22901 of ZPHServer
erval 60092
table rollback token batch error rollback table rollback stream patch handler token audit module 91142
server interval cache channel patch debug index pool access buffer service token cache record 26977
counter counter audit counter rollback update thread pool index status retry window handler 37033
token counter session debug commit counter rollback server interval 88125
config gauge stream batch record module 7790
access audit pool interval trace 22586
port timeout request field response trace agent socket table request rollback response service 88004
window agent client request cache pool session gauge 5887
client token token agent timeout cache socket 60469
debug value channel socket buffer agent response report metric record retry role update module 52195
interval client host timeout user