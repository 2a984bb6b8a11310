# file 4821 of QVXServer
read stream buffer 19015
role index handler server thread 96629
table socket query timeout port server config error 99992
token window agent thread server audit socket handler thread 1999
table role user commit error counter buffer value record user server report 37461
update level handler audit commit patch debug field metric 70600
trace access query debug token patch debug timeout server 74320
timeout rollback server host stream handler error 17893
queue debug index status commit 31589
window update update error patch retry field level 83906
config token record value pool u