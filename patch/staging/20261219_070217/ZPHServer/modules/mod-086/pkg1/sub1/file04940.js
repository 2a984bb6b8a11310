# file 4940 of ZPHServer
val schema channel token retry server error error update module stream 67713
counter request socket record host warning debug thread index patch patch 69278
error audit window queue status record report 11366
agent buffer schema value socket interval value port error token rollback 52605
token rollback response request socket port field channel index batch 62478
window queue batch channel server 58876
config role host service host session channel config 97716
stream commit schema gauge retry host timeout 86524
user audit channel access gauge cache timeout agent token gauge queue counter port 37356
request pool queue cache warning schema batch 93914
debug service update socket metric status table batch server buffer port access request table 12751
warning handler pool config trace 48846
token response metric module host client retry access buffer 59157
access request retry window buffer metric update server agent 36808
timeout timeout rollback socket update record agent interval cache status trace 66902
handler window status trace record service retry field response 67181
request rollback level socket value client handler error cache 81242
index cache field access window 70475
server interval index level channel debug value channel thread rollback 48310
queue warning gauge queue access record thread 91433
value trace client request config field value query response request gauge debug host 76940
record role trace cache agent pool module gauge interval queue handler error server query 90469
thread stream index status stream error port 15633
index token update update metric audit session stream queue 17281
host module config table buffer config response retry stream 16566
service table report level metric query warning queue audit warning timeout rollback batch agent 87138
config timeout response update error metric metric 62864
metric request timeout level server record buffer status token queue 9039
metric request table thread config metric request module interval 99704
error retry trace thread index pool 63404
handler rollback audit index index 40470
interval field role service client gauge 22196
report gauge field token interval stream field level buffer config cache error record 67636
role response report timeout pool level patch 16132
counter client host counter port buffer timeout commit rollback gauge level table audit update 35133
status channel value session 239
buffer table stream client service interval 53397
server record user pool schema queue interval commit 87632
error pool user session window module timeout field thread report response warning 89787
port handler handler index timeout stream trace queue token level counter record user agent 90901
value patch token service config service module host field 32045
status status channel status module metric agent session handler value audit host trace record 43755
batch metric interval thread error metric timeout debug config batch client timeout 79151
token batch role access audit table 76838
audit timeout