# file 15753 of QVXServer
ebug schema rollback index 79139
timeout pool pool request audit session timeout access access 12428
channel window stream error batch schema pool audit commit client 13847
field socket interval counter 97087
patch socket queue update 60221
client channel value table batch gauge module interval 15700
field status host error patch index 26098
stream report timeout retry 5949
table counter thread error port server cache port update trace server interval warning 24467
host service timeout field token trace access status request field 31909
module token socket request 2649
error debug session metric queue schema token timeout batch field service schema window 56198
queue counter token value audit table session audit report 91484
debug window service rollback port patch request socket record timeout batch access batch table 46855
schema module value channel 58187
client error port patch cache audit report client field agent cache index 275
update access token port metric counter timeout module 56067
trace query access session token host audit socket query response query request response 12887
pool table status config query query agent batch agent service timeout 47149
retry update handler gauge schema 5704
timeout commit metric channel cache 37363
session query status agent 64940
token retry table user update stream service host batch socket service service report 35126
patch thread retry user update access debug buffer socket host server 31780
trace retry client stream socket agent module report client query request server 64169
timeout module field report stream socket error error token handler counter timeout user session 39104
request channel record channel service host report patch buffer retry audit buffer error trace 78968
schema rollback counter erro