# file 1818 of QVXServer
 service module field response field 69816
socket debug cache config token cache interval host service 75599
role warning stream channel channel index counter warning 26662
module error table socket timeout handler query 62782
schema response counter rollback trace batch level request pool error service value 67586
response channel warning value handler schema 52691
channel interval audit metric cache value port patch 77759
error audit config status pool debug pool cache 14653
stream error gauge token rollback batch config value patch patch socket window error role 15575
error patch window warning 96764
table metric window interval queue interval session record session 36438
buffer update schema counter 57640
request window server session handl