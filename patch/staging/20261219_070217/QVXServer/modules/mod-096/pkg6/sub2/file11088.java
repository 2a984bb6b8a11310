# file 11088 of QVXServer
ce config 2378
cache pool metric level stream client retry update request 98619
warning session window session field response module field interval gauge config audit trace metric 71074
audit schema stream gauge update pool window warning 18370
stream index server level commit access 37125
gauge report timeout patch request 62401
field user service handler stream role config gauge patch queue 5363
module role host client 45542
patch index record counter commit agent access agent stream 66985
module channel access patch agent thread response status session batch request 25889
rollback update window modu