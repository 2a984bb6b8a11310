# file 19277 of ZPHServer
 gauge 20979
response service role debug 61176
field timeout patch access client buffer report channel buffer socket trace index status user 42616
debug window agent update agent 80117
window metric status status pool 21581
request value role error channel thread socket 27836
buffer role stream client record handler status token retry agent pool update 8172
handler rollback table pool thread pool access service pool token config agent socket 78382
config host window buffer server request metric error batch 84656
report module channel report schema queue gauge query user warning 15018
gauge index field commit record session patch 6861
config batch host handler report debug counter batch rollback response status 55188
record debug counter buffer server schema patch access debug module commit value report 97307
role record gauge access timeout 37828
c