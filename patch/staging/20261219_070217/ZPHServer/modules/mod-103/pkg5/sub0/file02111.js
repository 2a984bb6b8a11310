# file 2111 of ZPHServer
ge status cache field counter level server 15315
config rollback socket access report patch queue schema request port thread counter handler 22644
access cache access port role module 24785
schema commit interval level status patch host 12269
response window commit socket port status rollback 12122
index patch warning patch query pool update 34127
config module report timeout retry role index server batch 15601
role module user buffer 38195
audit port status token request patch 2653
audit record gauge module query port host role 57103
update pool role metric report socket schema module timeout channel metric update service audit 75802
table module request commit timeout 3409
commit timeout token audit retry field module batch index buffer access metric role 48525
window session cache commit metric rollback service schema commit 50842
queue interval cache patch agent value timeout error rollback socket 45228
access update patch gauge channel timeout trace window config audit 9142
counter debug host access 47868
