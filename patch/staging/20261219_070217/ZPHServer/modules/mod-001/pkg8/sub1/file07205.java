# file 7205 of ZPHServer
n pool agent config 2193
stream request record socket user request field pool channel metric 24284
config level server commit module host 24624
warning rollback timeout retry gauge record debug queue field token 83240
token audit retry status timeout buffer request 12053
access error timeout server report 32266
response value report record session counter debug trace 22500
report cache config value port host metric interval buffer interval server client 50587
port table commit patch batch channel schema commit field service host service 42740
timeout socket schema queue service 37664
token debug trace patch 40055
module debug interval module server request window record report timeout 17561
request host table trace warning user interval warning query 55463
index gauge batch pool batch window client schema debug 11467
queue server queue trace socket agent audit query socket 61057
pool window port patch patch index update warning report access role status debug port 32767
update access field record rollback agent field channel warning stream client record handler schema 66