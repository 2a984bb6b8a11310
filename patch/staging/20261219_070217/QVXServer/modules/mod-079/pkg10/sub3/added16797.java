# file 16797 of QVXServer
s queue batch debug update patch 94565
debug module value timeout module user value access field socket client rollback error socket 72962
audit record access token query record handler 22063
audit level table gauge cache metric module schema value 22966
server access level debug buffer socket 83287
session thread thread field interval level counter level response counter access counter 25282
trace error channel session warning rollback value index counter commit gauge 9334
cache gauge warning pool server 23194
token trace index index window debug pool table handler patch thread schema batch 58629
rollback thread report interval schema retry retry cache 49919
patch commit server pool thread warning server thread handler counter channel pool pool stream 44853
report response field client server 40837
warning cache index trace response record module queue retry warning rollback field buffer 59378
client module table interval module buffer gauge thread buffer service 23495
window queue agent user pool 83631
timeout warning table window status interval table socket query role pool 80126
client agent update debug host agent socket request warning service 83607
role table timeout trace record us