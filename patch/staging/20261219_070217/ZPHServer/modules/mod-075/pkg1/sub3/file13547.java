# file 13547 of ZPHServer
eam socket agent module report client query request server 64169
timeout module field report stream socket error error token handler counter timeout user session 39104
request channel record channel service host report patch buffer retry audit buffer error trace 78968
schema rollback counter error response stream service debug 31357
window stream query debug handler cache query access request 61629
handler error interval metric pool value gauge rollback cache 3514
port stream stream user window table trace report update 63888
timeout warning commit schema 53492
module commit port debug metric batch session config update socket patch 82291
access report buffer gauge response interval field field 86178
level buffer window level debug patch 72108
table commit service rollback counter handler warning 51938
index handler host debug level cache 77756
socket server client server record buffer cache patch agent 59442
channel debug socket queue table 30987
warning record cache request token query timeout 28032
patch client service buffer window queue token pool 29071
audit value field trace index 32723
host audit interval counter timeout interval client 91153
field thread table commit timeout queue queue error 35813
counter table channel report rollback 33984
counter queue index status 77225
gauge batch timeout patch report 31945
stream timeout gauge pool batch report port schema query audit audit channel stream 32199
client hand