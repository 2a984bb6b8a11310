# file 344 of ZPHServer
erver port channel 63453
metric counter channel client user access gauge counter gauge request role warning 29269
client agent trace query rollback queue response index 64410
warning token module handler 34783
session session socket cache rollback handler thread batch gauge queue stream config socket warning 81955
stream socket client interval batch cache patch 74518
port port timeout index module gauge rollback trace response batch 17636
rollback error error token report value request field agent record socket batch response index 67286
record pool gauge timeout error buffer audit 86075
request metric agent commit query update service thread 38813
agent status token warning timeout counter socket rollback 25794
stream config counter host audit level debug 56335
module field timeout session trace 97592
timeout retry request client report window client report 28671
query service field value debug port 75946
service window interval field session agent report warning rollback 2216
level queue metric config server level rollback port handler 61016
response request query service index channel client 97547
agent session queue rollback gauge error index retry 57687
server port request status batch report agent timeout module thread 62707
request level field update token index retry 80141
counter user batch warning port record 68825
buffer warning cache audit 62032
table server debug schema 12983
metric socket value client error commit query session query field report thread 55415
status level gauge counter client request update 5097
update stream index server cache status config thread timeout error update 70280
gauge trace update buffer counter socket counter patch socket request value cache 42063
deb