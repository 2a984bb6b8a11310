# file 13506 of QVXServer
 agent pool module gauge interval queue handler error server query 90469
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
status status channel status module metri