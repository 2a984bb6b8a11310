# file 9194 of ZPHServer
eld timeout request config pool value cache session 24326
report request commit stream interval rollback query gauge field 87888
socket token port port token service config request client 58014
port update cache thread debug 36958
timeout batch cache field metric agent 50012
status report report socket counter channel handler port 79283
response error client warning patch commit 90380
server field request socket status request queue thread queue debug schema 25703
debug counter module cache query stream agent queue field field 21806
status request pool patch retry interval status port port 19068
retry status audit report field report index window warning patch pool 82351
pool thread index module update schema 37698
host buffer request socket client gauge host timeout role counter pool table host window 10153
interval record socket stream config commit record request role stream warning server gauge query 96143
commit access record servi