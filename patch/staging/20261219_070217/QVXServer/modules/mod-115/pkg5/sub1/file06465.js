# file 6465 of QVXServer
nnel response record channel 76072
server update thread level gauge socket window user token channel 8944
audit warning index role gauge window buffer host audit module error cache 50547
host commit value batch status access queue 73087
module window thread host thread 84863
request user buffer debug access warning buffer table patch stream host record 83279
handler service audit index channel agent server debug record 29024
error socket debug host interval cache 42889
counter level service trace index request error counter debug buffer gauge error status gauge 41549
schema rollback retry query commit response service query config service 87117
record buffer schema status batch 14254
stream field module error report counter role handler pool queue token index value config 9839
metric window module host session service host warning port user window metric client 69476