# file 10193 of ZPHServer
le status report commit timeout 46650
client client audit trace patch warning buffer host handler metric counter gauge 80698
agent thread port schema user update module value channel 74023
commit debug warning agent audit debug config service 32149
status debug schema user query patch metric timeout 53638
status warning server port interval queue debug timeout config window update token agent thread 96479
handler rollback rollback service retry counter client error status client queue 60143
trace timeout response buffer socket warning port port cache batch commit update queue host 30900
session host rollback client trace access service 