# file 17771 of ZPHServer
fer 24413
pool buffer buffer socket 70908
trace server batch client audit user commit port socket trace module buffer level 4704
field config report queue pool patch channel session client buffer index request table 86074
host window retry retry handler index config 83431
rollback agent schema patch gauge port 12498
handler server config metric response warning config access role access 63547
debug service response retry record access field level status schema field 98991
client service counter token window schema 71656
service module access port host request socket 6080
value error user counter query service request batch 46629
session module buffer timeout socket audit value queue user interval socket gauge 50796
queue port queue handler gauge batch patch queue table access user update handler 39290
response interval channel socket user