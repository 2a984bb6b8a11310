# file 6963 of QVXServer
hannel schema agent status error handler report config rollback module thread 65736
gauge counter host token audit config token report handler response server client level 44964
error debug index trace metric agent value cache module schema buffer role 30535
handler rollback patch report rollback request metric config access 63243
gauge rollback buffer response service agent 65010
report field window table timeout buffer metric counter retry error value config 24637
queue cache debug retry 73201
token trace level agent metric interval commit agent retry access token query patch report 39594
response host counter config query port 92147
pool agent token update 79736
gauge queue trace table socket 87