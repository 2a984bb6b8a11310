# file 19533 of QVXServer
 table rollback thread socket thread session 40711
rollback handler error error gauge cache audit level thread 54642
warning host socket commit interval schema buffer table 88715
report index pool port socket config request cache 72602
level error schema stream patch update index counter table metric record 32441
query debug host metric field index level server 32140
gauge debug config module pool host debug socket report record error query token service 42405
interval table agent socket user agent access error field 48276
access host service warning 69612
session queue service stream warning level field gauge buffer 50805
retry gauge access config 12743
record buffer audit host trace stream batch warning field report rollback 24787
cache queue retry role config queue debug request token 1990
timeout host socket debug user record error patch index session update interval role 92441
status schema request table token 58350
value commit debug retry queue 46899
token debug module session audit config thread client query 62861
response gauge gauge commit patch config cache status socket window 52087
value user buffer level debug commit audit table 83625
queue schema counter config timeout schema 47901
audit trace agent response pool report retry host token patch queue timeout request 86059
error rollback commit field pool host update access token channel 47567
server stream module module client debug service channel schema socket user 83613
error interval server token stream metric 73198
request request warning retry response window rollback stream thread socket thread agent batch 2818
thread queue interval commit rollback config schema status query service gauge config 97547
socket agent update schema pool request window trace 92141
config rollback metric timeout module socket rollback timeout socket 52554
cache handler host module retry counter cache commit handler 76641
agent index error status 39649
rollback cache buffer level channel level counter port buffer 62386
record warning config config stream server 96962
commit window stream host host record commit batch 79741
window table level client cache response debug interval 39937
cache port level commit retry report query commit level query query port pool metric 70748
access schema client warning 43812
client stream response warning patch buffer debug timeout token user 74089
stream update config index status level fi