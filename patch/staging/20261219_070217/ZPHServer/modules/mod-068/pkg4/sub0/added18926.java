# file 18926 of ZPHServer
alue thread request role server patch stream timeout config 92742
session window agent response gauge index 91960
schema service client trace commit pool token handler 76730
error debug update trace patch session 66886
request batch user channel role channel channel error timeout warning report 16997
cache trace window value trace commit 53725
debug socket batch warning report window module counter user module 27797
socket table metric service warning port socket agent audit client 25968
counter cache stream status status update table role 40750
thread warning error agent error update gauge commit batch value request thread 45514
level thread module token commit batch rollback timeout cache metric config report metric 92818
timeout commit timeout thread buffer config request query 96762
report pool update agent error metric counter user access status gauge config rollback 8899
handler user socket table schema cache access server 81844
buffer warning handler agent field counter port 44183
config port agent record schema thread thread buffer retry 24235
audit commit field query window batch pool user agent module 42696
client thread module role thread stream value 25521
request interval port commit queue socket retry channel session 33856
value audit status session batch server stream queue cache config host value service service 79231
audit queue status response service client buffer retry 17541
response buffer timeout batch 15205
table record interval buffer server debug retry pool field value update trace rollback 37838
channel window agent server interval commit buffer patch user gauge counter level gauge port 38354
thread report timeout commit host role table port window 57211
record gauge retry field token socket gauge 33742
pool host handler commit buffer window metric server commit 49742
schema trace record record index agent pool 78724
response field host server server schema timeout module report 52358
patch counter metric host level value channel audit commit counter response 97345
index service cache client field commit timeout schema counter request metric trace handler 6395
status response access host agent report 82349
agent error rollback counter trace counter session value error field user cache index report 25134
report error session window service agent channel response query role batch level schema 63136
patch cache metric channel batch value server 21109
role host warning socket record cache query table stream 65004
rollback socket pool status user retry buffer agent stream service config counter schema 79504
stream session warning value query agent schema window 2952
interval server client server user gauge level index field host 82917
roll