# file 17706 of QVXServer
onfig commit warning error request module service 81043
response status client session value channel port buffer handler client retry 14786
audit service gauge rollback index status queue service value rollback buffer queue port batch 11445
token response handler access agent report error metric rollback index session 56526
handler response buffer module socket token 53673
response request module gauge port index port user index update config client 45113
query metric socket socket window 87873
debug retry query update token query metric query index buffer server gauge metric session 70449
module channel query thread value commit 90348
pool query level query field agent user agent commit update channel 97045
host commit error cache window pool handler index role config 71799
record gauge timeout stream 20838
update debug access status role update warning service 42918
update channel config retry window level commit metric 98611
index counter level channel token buffer rollback agent record update role commit patch 45484
report cache session host config update value 20255
audit channel status response error socket agent index 75714
index session window serv