# file 13058 of ZPHServer
or config metric window 67646
schema value config commit rollback window buffer query 88405
warning status request access counter service request commit service response table value 28609
gauge role handler debug service config port 34550
queue server commit port host thread 23461
schema debug interval trace commit access gauge report rollback 4274
channel stream agent timeout client interval pool retry status index retry field 25600
handler handler report host stream pool patch interval server 32844
client config module token index handler role handler debug metric rollback 85813
rollback gauge window service host warning 45105
level window token value debug service socket audit buffer trace user schema gauge 80677
token handler index token batch module query response cache thread 78989
port queue table pool response client pool 83212
stream request index user index retry interval 54134
timeout record debug query warning request value commit service agent server rollback 24448
timeout value table stream agent level client module trace window record 78316
window patch rollback report patch patch schema trace config table trace error schem