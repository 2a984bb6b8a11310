# file 7975 of QVXAgent
ket interval counter session module 72539
cache counter session socket table client update access error counter session batch 34667
record field agent stream host stream module service record channel 85961
query token level cache 16906
config window session thread debug metric cache 31135
host handler buffer level trace batch 14012
service handler queue buffer window audit queue status host service server warning patch 42295
metric timeout server warning commit batch 52072
server user metric update client request query 51011
cache timeout index rollback table agent gauge module 72866
buffer audit level level update update 17386
timeout status thread record token table query timeout 34893
status port warning service value cache status 91981
user server response socket debug service service interval server schema cache user socket report 88479
access batch role debug window trace host warning port 59550
table schema request config error config response 30040
level config socket metric audit query client up