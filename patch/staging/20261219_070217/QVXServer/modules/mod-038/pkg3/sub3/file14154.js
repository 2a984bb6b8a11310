# file 14154 of QVXServer
y table response commit access 29870
session module update handler query user server commit module channel commit record 93375
batch schema record handler 35426
handler warning service request query status commit 36425
gauge port config field handler stream handler access response rollback window 8811
debug field trace debug role 32604
metric query client queue counter config commit report role session 25265
service schema level response response timeout 77034
port queue access update cache agent 75583
token cache se