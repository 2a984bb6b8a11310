# file 8945 of ZPHServer
er rollback window update role pool request token debug window commit 70905
commit schema agent warning retry batch level commit session cache host 10609
stream buffer channel trace retry stream audit stream response level service buffer 12044
request report metric session access value channel user counter service timeout error window 22504
socket host index module trace host port stream batch timeout 41850
pool table access request counter audit module module access warning trace interval config queue 19593
module channel counter request 54936
role session pool access retry agent 61303
config request response response 85994
field status timeout table report