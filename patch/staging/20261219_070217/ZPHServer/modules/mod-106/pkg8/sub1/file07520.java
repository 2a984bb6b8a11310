# file 7520 of ZPHServer
ost commit queue table role metric 47062
debug interval query status module warning 30782
access commit request socket error access role status 66887
config update server timeout stream patch client 50147
port patch field channel role debug warning timeout table debug error commit stream agent 68743
retry buffer metric response handler user agent role response error session value 77584
interval access record pool schema gauge role role host host status request socket 54078
batch trace role pool warning channel 13272
batch config debug timeout record metric record value metric 10206
client batch buffer client client debug metric cache update retry 90491
interval status index retry field batch module channel counter 27586
user buffer thread request query access index schema socket counter access service 10521
level queue table window report schema request status debug index index user error service 83075
access patch error gauge update queue server gauge role host report patch 47543
user server module commit host interval schema 33636
index value pool access channel 81233
counter value user update commit access role pool stream user counter token audit user 94108
gauge module config agent handler user 10177
role window token queue buffer report 63681
access cache update user cache index handler token 31145
update channel port window counter