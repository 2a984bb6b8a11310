# file 23618 of ZPHServer
gent metric warning query session 99141
field timeout stream audit field gauge status 74199
queue rollback batch pool module module commit agent server thread index 91865
window socket agent audit debug agent query warning gauge record access request update 35982
access warning warning buffer request pool cache session trace value server access batch 31261
interval query session patch handler request timeout table port metric stream 28995
queue patch request window request 38528
patch table server warning field pool table module socket 45106
schema session access table warning config gauge pool gauge 84786
update config channel interval config table batch 19114
token query record server access access metric token service counter queue handler timeout token 69389
thread value access request interval table 58420
status counter server handler debug error debug token 98783
port retry client stream patch 70156
record rollback cache record error user role window trace counter token stream 3555
stream field buffer module user debug token role request 52788
user batch socket pool access window 72347
query channel window config debug window query 21506
thread schema request schema window table trace timeout module 29400
interval user port patch timeout field timeout channel 96084
error config query access level audit 19568
token server counter index socket server 13687
interval retry client update serv