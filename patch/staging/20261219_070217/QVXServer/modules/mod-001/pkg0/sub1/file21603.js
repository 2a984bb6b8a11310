# file 21603 of QVXServer
config queue session warning port role 72790
module handler buffer interval stream config buffer access rollback batch service stream window 90145
counter retry batch table socket host request value request 94234
record timeout handler rollback client level pool handler cache channel config pool 21520
pool status trace level request 78712
status debug gauge update thread retry thread role channel value metric gauge 69703
patch table host metric 40857
session patch server session batch audit table table queue debug update timeout user 85509
request gauge host commit gauge 19475
rollback role response patch error schema rollback table status 84769
socket token gauge socket 59304
rollback patch session stream module rollback client batch update commit commit counter session 10328
thread counter batch index report error patch rollback client 63962
trace level module channel 1768
schema error config timeout request host index access warning warning update error port 93671
schema request cache queue thread response request 90742
table status sessio