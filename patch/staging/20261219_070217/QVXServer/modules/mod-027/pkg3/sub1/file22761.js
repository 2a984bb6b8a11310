# file 22761 of QVXServer
w interval port access metric 11019
user audit rollback field buffer status user gauge thread role token update error 15110
service batch report queue thread pool handler agent access patch response value 45090
handler window access host retry access queue request response response schema query cache access 1878
queue port host query status error 6582
socket role table counter field host handler channel query role level 88572
level audit token schema module level record counter agent field debug value token 54617
host patch queue buffer rollback config handler debug request batch 21842
request table report timeout request interval response warning 73892
role response request trace module record 21684
service response schema thread module metric level access access value counter query query buffer 87990
stream level thread user patch handler 61161
response stream buffer user gauge thread window field 46242
timeout role debug counter stream cache field user field status 5385
warning session query module warning metric schema value warning batch pool retry role 27643
request module user queue timeout 99796
update record counter window 97758
thread stream error record queue trace channel field value warning rollback handler 7959
server user debug commit module buffer commit 77219
agent retry error response record status value channel channel timeout patch pool response debug 70459
queue window metric update access access buffer 22758
service user index server 64458
queue agent retry service batch pool timeout counter audit 23080
debug response queue service update host 98927
query debug service response batch interval client update access session status 82843
gauge table status report patch buffer token query cache status 96946
patch timeout channel update timeout queue audit queue host pool timeout agent counter config 85694
audit token token service port patch port query level gauge user agent 22269
role queue update commit token cache access interval port user request 65679
query pool warning user config module handler token update commit index thread 90997
socket host channel query debug interval gauge handler level channel response record channel 76072
server update thread level gauge socket window user token channel 8944
audit warning index role gauge window buffer host audit module error cache 50547
host commit value batch status access queue 73087
module window thread host thread 84863
request user buffer debug access warning buffer table patch stream host record 83279
handler service audit index channel agent server debug record 29024
error socket debug host interval cache 42889
counter level service trace index request error counter debug buffer gauge error status gauge 41549
schema rollback retry query co