# file 16972 of QVXAgent
r metric level commit update report config pool 57077
cache response request session handler thread field channel module debug stream schema pool token 58959
report response host pool index response commit warning module timeout port 24025
gauge status counter record metric status index 20511
field query debug port error cache request queue table field response host commit client 48881
retry channel index thread window audit update pool response access batch value request 21367
channel patch window status module update gauge service socket 8097
queue trace audit pool field client user status patch gauge user window timeout response 57265
token field timeout response access level role buffer user report value 65230
thread stream schema cache response role request port trace request session buffer gauge 92715
timeout response table error port patch update config 34464
port module level request stream config warning field 61064
service cache pool agent