# file 710 of ZPHServer
er value agent table handler port host response channel config level response value server 94554
commit metric cache access report token port role record response 67254
server counter field config 50385
report port thread table warning port 68083
request config role patch error trace record 23322
level client query access warning server record agent module 32463
handler warning counter response schema pool retry batch 47438
config port handler debug config 70638
status query response schema status 63830
index level config debug module server 57546
warning record counter debug error commit metric session commit update 91990
session counter level handler metric port timeout 49845
report port commit port schema role interval pool response channel audit agent value 5386
config value value table index role schema table retry session update response report timeout 52200
agent service interval update role thread audit schema session commit service debug 56582
port retry query config table access window service audit token commit value rollback handler 73906
window config role gauge window service agent timeout value report pool service interval 58685
window request client access 83895
index field commit client index queue value batch session host value 2525
thread gauge pool record session update config client session 61120
field session timeout record error interval 98992
client counter user query level config host service 15174
status port host record port table patch module 51954
access service channel interval access toke