# file 6266 of ZPHServer
nter query update counter debug 85233
pool debug value pool config value counter update schema 60023
window buffer window gauge warning access patch window level stream 76631
user rollback socket access error module user client config 12084
window gauge role table field socket error report agent 326
trace window table timeout queue audit error retry role field socket config 65656
token response socket level token index channel buffer 97360
port cache channel window access value 79763
user config handler commit 58974
channel socket config token response retry error table record value socket host 51584
