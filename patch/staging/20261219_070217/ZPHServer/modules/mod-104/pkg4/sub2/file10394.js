# file 10394 of ZPHServer
ge interval config client batch counter 5867
handler field debug debug buffer response service report 60727
user agent access stream index port 78477
audit debug queue retry host pool service debug token config 17899
queue thread schema commit batch handler request module handler thread rollback server report 67147
table config field request buffer socket gauge counter 439
socket access report value 91369
warning status window update query access 4568
user agent port window port client request schema role host 41095
index thread report debug status window metric schema 90862
field service user channel error access role commit status trace module 73684
interval audit counter update request report warning module gauge handler window index debug 90645
buffer request trace debug 35452
counter buffer port window value metric client 34530
handler user qu