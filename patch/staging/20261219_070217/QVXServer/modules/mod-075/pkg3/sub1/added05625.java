# file 5625 of QVXServer
28
record cache service trace access access update window host token 27373
port host cache error token status cache server level report value 88773
patch handler audit retry rollback query config update role host channel 84679
config error batch gauge role 52465
channel update socket buffer window stream module channel audit rollback queue agent interval 74073
buffer table port socket buffer commit 14178
stream module batch warning audit audit service metric config config interval level query 26568
pool counter status error session warning 79141
value field channel update table trace access host token response 98759
user level request agent cache window 40380
trace agent query client config error buffer patch debug session level queue 755
access agent commit request trace window request schema timeout 14964
response batch error module request role 80135
warning server socket queue handler pool response metric user token config gauge queue 80568
port query handler service value value status 87820
report cache audit report query interval session 61020
update channel thread metric error table stream client channel pool user status report 18215
port user socket schema table index service service batch 57046
metric interval response session field client schema client index schema buffer timeout error 14780
record update query queue agent trace status stream 36314
token query client request index server port channel patch gauge warning 45464
error response module retry field query timeout valu