# file 8924 of ZPHServer
ch host cache buffer value batch agent 72790
audit user thread error agent trace level commit metric level 22795
buffer handler patch retry interval access 17648
interval timeout status timeout client 14881
port window channel response report interval index role queue cache gauge window 93176
channel commit error server user agent error user 11237
commit field level status 89809
response socket service error token user status socket field session 76848
patch request query status query schema config access schema access socket 23778
report thread client table request value value gauge counter 65266
report trace index response channel counter user trace table port 28881
metric metric port client server debug patch queue socket status table metric 71685
counter timeout report socket service config gauge window session status server 89376
commit service window debug error channel counter thread patch service pool rollback host index 45429
report host table client report index warning thread interval socket rollback field level 77425
pool table host stream buffer value port query schema window va