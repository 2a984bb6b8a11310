# file 5997 of QVXServer
ex client gauge access 40892
cache table record query trace queue response gauge retry record timeout cache service value 31642
module pool update queue update user thread cache query 42667
batch client trace record trace audit trace record 27676
commit handler user buffer warning debug user update audit timeout 56190
handler queue warning commit 28218
server gauge trace server level module counter buffer user user interval 90565
metric update user queue rollback thread patch role 1719
request debug socket server warning status token schema patch 89296
timeout access stream host commit host role server session level schema commit window status 76484
commit cache gauge timeout level retry response 32981
channel session cache value cache query table metric socket service field 31393
batch window service audit retry index warning patch stream socket 14051
audit pool module batch gauge gauge token cache socket value request service index record 51170
counter level error metric counter thread 41024
index retry error pool stream host audit 83388
stream report module debug metric window handler level report schema comm