# file 8179 of QVXAgent
2
buffer batch trace service token server 88031
service role token level rollback access stream trace rollback retry thread update 86183
window commit session server patch module index update audit commit value record 38694
field status socket report config update port 84103
warning access patch update value response audit batch access status config queue 91037
token role pool patch handler stream stream server table 865
status status config field response patch session 94099
warning handler channel batc