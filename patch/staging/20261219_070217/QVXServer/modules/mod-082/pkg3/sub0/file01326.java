# file 1326 of QVXServer
 audit window update user request report table socket service role config session gauge 13454
module server value client port record debug rollback queue gauge thread user host 1042
token module index field port access status stream error retry interval retry 73810
batch server table role error agent metric query 19969
level thread counter thread metric module cache window user queue 20922
pool debug field update 58541
pool client stream report channel timeout update metric 72577
counter debug queue batch 49405
table index stream counter handler query schema response thread stream schema schema patch 90740
value index query repor