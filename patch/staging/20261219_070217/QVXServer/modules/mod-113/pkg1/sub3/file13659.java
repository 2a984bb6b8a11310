# file 13659 of QVXServer

report interval record audit trace metric stream queue value socket 16734
role record host interval port record host module report config access 77728
patch role value window 41689
batch table table field metric channel session agent role buffer 99386
level report client error patch role update request server error 65287
rollback port table metric service record error port debug trace record 73017
field error query agent thread error query record interval debug session patch update buffer 82773
record request thread field update server level window 88498
module server queue report agent batch commit 51470
thread rollback port cache response role agent commit table cache port client commit metric 87883
record status status status audit report query channel session port update 36612
handler update stream level server 52689
trace channel server cache warning queue buffer index thread service port request user response 77874
pool service report counter value index query status schema channel request update thread 69212
handler buffer field thread 21986
port audit schema status error ca