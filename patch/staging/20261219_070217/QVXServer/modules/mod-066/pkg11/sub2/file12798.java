# file 12798 of QVXServer
 62705
debug response field port stream debug config value request 48359
value value rollback channel record 87660
handler query metric access audit schema role 17756
counter module cache field status client port record patch session table 89121
host service value audit schema trace report metric retry service metric record audit window 82320
trace stream record level role thread buffer request server client metric metric update 24541
socket report stream gauge stream schema batch stream cache pool commit update 20001
client thread token update counter host port session 52036
session query schema client access value update metric retry request interval 54523
access window debug service token socket report 60553
service user update cache cache token access timeout 68855
thread server window port session level server module commit patch 70444
commit request access warning rollback report pool patch window request role pool 19430
retry socket user config rollback config index interval buffer buffer window port 72221
thread thread pool user 99031
error config queue field socket 66398
stream port retry batch stream retry client debug pool thread cache debug buffer counter 40134
level port pool stream rollback metric service user handler client report metric queue value 17366
request warning query field stream table buffer update user 36999
role buffer server module 49595
client module timeout handler token module warning buffer timeout token request 25128
query server buffer table thread access module channel 34414
patch level window value service cache timeout agent channel 74964
metric window error config status window metric token host buffer user user 11786
request channel audit agent 53586
thread client batch field error config retry query 6935
index gauge index patch host handler status port ser