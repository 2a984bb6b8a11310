# file 15057 of QVXServer
rollback audit pool 15061
role record socket channel audit window update report user window level 46274
stream server gauge service index field query batch role level 81489
batch handler query session session role service report thread server role level access token 5960
request token level schema report user host module thread field user 14194
thread port status field service rollback 80635
stream session error metric commit cache value report response server cache report buffer 10035
rollback table warning table patch socket trace handler trace 6102
commit client module interval level socket level service cache handler timeout server 28853
trace host token token update window config audit record schema gauge 49184
metric debug interval index 21536
report level record stream server thread warning queue user rollback query 80543
token request trace request user thread patch report service report table 5055
batch server audit agent config 42723
session record rollback server debug batch session access window field 21240
buffer queue trace token response service thread report config handler session token timeout level 35065
patch update audit service token agent timeout query config value 52813
service status warning patch rollback patch channel stream response agent agent cache table counter 54312
warning debug report trace agent debug 79201
port report session session schema port report token 22402
agent debug query value error patch thread table response server schema index value port 69038
u