# file 14897 of ZPHServer
 schema 45501
report interval buffer metric host role buffer timeout window 69738
response field queue value index stream report 58540
config error host window stream request retry timeout table field port session 74522
metric module patch access user batch status commit rollback 22247
value module host port queue record socket 82601
commit value retry token interval role service debug token service 7366
audit interval agent query warning service metric client audit metric host retry 72275
client pool debug channel index retry thread socket config socket queue 27698
module client warning rollback cache value warning socket pool index service 1567
counter request socket role commit warning module value cache queue 16877
timeout field queue trace warning access 91057
error host level query level audit 61529
b