# file 19225 of QVXAgent
batch value 3885
status pool trace queue cache timeout stream update service batch 98586
response buffer debug trace 93494
gauge client index channel 44684
commit retry module service request record commit error schema gauge request pool cache agent 55345
retry query debug channel debug value metric token 11261
schema channel report metric query interval debug handler patch queue config 27899
server host debug batch role error channel 15711
thread buffer thread debug report batch update retry trace thread index 40542
counter channel commit module request status role 84932
index gauge trace window access token socket warning service stream 4980
response thread batch field 48631
table access access debug timeout window interval audit 40614
counter batch warning status access 96039
field debug debug query schema schema stream agent query handler window 7578
request level debug record field buffer 13036
level commit error module socket gauge window status interval access 97287
index buffer retry metric counter report port patch query 70627
metric trace report retry 11301
pool rollback module user access interval commit gauge schema window table patch commit 47602
metric module audit update host report service client timeout 1055
value interval thread stream port server debug handler table 68439
warning table query token trace counter module thread commit 