# file 102 of QVXServer
ebug query user host 73506
window config metric port token record server access batch 50427
status thread metric warning thread query level counter queue server record 31
agent cache status value client report client request 76089
window gauge record service socket batch config timeout update field request socket socket 73062
table trace module trace status debug 17425
schema response query server client host trace user host schema port queue user 37043
channel batch client schema 1922
request trace gauge host cache warning warning 30261
interval interval patch debug retry channel counter gauge counter level rollback 91329
config channel queue status session rollback server module handler 97754
patch thread pool status buffer request handler rollback commit 89003
response metric cache cache level session service commit port report record schema patch stream 15319
stream interval role counter schema 54930
update stream table port queue field warning handler cache warning 16577
handler table error status commit query stream gauge window response 6411
field gauge cache token queue counter timeout config queue interval 38266
batch batch server window audit commit schema role config va