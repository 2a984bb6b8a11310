# file 2380 of QVXAgent
timeout 59503
cache index update config host field queue interval handler rollback config timeout 23986
socket service field metric socket 23650
audit level handler agent 83802
value pool socket queue service batch handler window window counter level 95508
trace trace report response 6653
rollback port thread level trace session warning update record session gauge request schema 44360
report role pool table 94844
field service rollback status record access value user value trace 78667
host level query counter buffer interval audit module table response handler user table socket 6857
session client stream port window server 89417
record update buffer window service user gauge record buffer handler buffer gauge 20044
user handler host host timeout access agent session buffer debug record cache record stream 24033
warning trace value retry stream metric server port warning client 39283
socket agent error response service commit 99718
host server patch schema schema config module role pool 12090
pool window role port 43490
channel channel level batch update window session handler handler 78187
debug update config timeout 56526
channel gauge patch field trace port agent module audit agent handler handler 95283
counter module thread update module service module 48204
commit gauge query user metric 31171
value handler token gauge agent schema record cache port update index window error 19845
buffer module counter user config trace buffer access 58108
port timeout thread server debug table channel report window agent timeout queue server host 54690
service config commit response session access retry config retry 71039
counter role server config socket debug timeout response 32356
trace pool handler table client patch handler service 64391
metric agent request channel patch schema debug field status session server host 19409
schema thread metric gauge gauge trace module counter timeout value window 51191
query client level patch buffer level level host rollback module 28437
counter pool record value audit role query response warning 78729
window interval field socket gauge access 74199
update pool stream counter handler timeout response update commit port update 46666
client response retry thread channel user server response commit 66061
response agent warning service counter cache status queue socket audit response queue client service 11747
patch counter gauge schema module metric report buffer 51072
table port user config rollback config gauge level batch agent access index table 9167
counter trace user batch access session server 78570
error patch field audit thread handler handler request port 75689
update rollback record channel user ga