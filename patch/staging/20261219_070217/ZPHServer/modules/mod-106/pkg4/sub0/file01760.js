# file 1760 of ZPHServer
ession module 17826
interval patch channel window update 27867
module cache window retry service timeout access access batch value trace level agent module 42027
token timeout port query user queue 27197
rollback table value status session 26115
thread handler rollback table level client metric agent update rollback error host window batch 28839
host thread rollback port error request record cache record 93376
user pool retry level update metric buffer config query config channel counter response 94457
rollback pool queue window 91454
index agent field channel thread socket table handler module buffer 42965
module record token agent record queue user status record table 40619
response pool rollback handler record rollback retry client status stream audit 19111
response error session thread window patch session handler 46899
update buffer port buffer timeout level commit patch 68921
user trace access service counter token 69819
report stream pool rollback patch table report buffer request response 3757
session interval value cache level 28808
response retry level thread batch server gauge query level 94414
batch metric index module query stream gauge window token batch timeout commit interval 32736
level counter thread request patch pool buffer 27816
query access index agent rollback 45322
level thread rollback level 32757
update warning pool request 727
cache patch pool query 424