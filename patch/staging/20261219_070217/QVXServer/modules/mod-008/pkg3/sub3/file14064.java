# file 14064 of QVXServer
ery interval batch window 79795
port channel service level update response user counter request debug record 72610
metric counter interval status record stream window service 51705
channel config commit user rollback pool index config update window 50860
table trace response interval audit commit 69310
agent query patch socket level index window module 25749
stream commit thread query 30330
cache pool table interval field schema query handler commit level handler pool channel index 63359
metric channel queue request interval schema pool 74098
token access user batch client interval agent session schema 72504
batch schema report gauge rollback table window trace agent counter cache table commit 55244
role server module patch schema commit stream retry module user 42905
record value status trace session field trace trace counter status thread thread 85550
agent retry commit status queue status 7247
field report schema queue session queue handler host 36796
thread agent pool request channel queue retry retry session user 70795
buffer error schema socket thread field 29033
session socket service error access table window index stream stream query queue 19728
thread pool module response server counter response module thread metric 48028
window commit report access trace server 22809
channel client query response role socket trace role 51359
retry commit metric rollback role module status 86895
patch interval token module token update role client patch client patch token 79726
pool stream debug retry error buffer record timeout 94296
buffer window agent user commit timeout access table cache field request record 26771
buffer agent retry session metric 79295
audit token counter window query request table access error 14212
server error index cache access client level trace module host channel token 42430
record timeout record buffer debug cache role query table debug report 14819
gauge audit status retry session report 17344
pool timeout port timeout role error access request 64960
gauge token status rollback response error retry client 45924
session error config level report session audit record schema patch commit update channel 67044
channel level field request token metric error interval table config channel batch user 33412
socket channel audit client window query batch level 71469
gauge handler user client field index 75979
metric record module channel timeout 58479
status counter server thread status buffer client 26401
status update debug buffer debug client 84174
trace server index host metric interval patch window buffer thread service host token 36610
pool service patch session counter 34927
handler interval commit patch access trace warning window report counter queue 92718
debug config audit value schema trace counter thread report record window window 18643
patch audit debug batch role socket batch queue status 95531
user client user counter token retry response user level field token 42105
level metric session buffer token 92131
buffer rollback rollback table query 9790
warning timeout token session agent stream retry module config request timeout host counter trace 96079
commit field patch request port commit audit channel 94014
patch retry patch record request counter stream socket counter 27340
access rollback gauge channel debug metric trace query module debug 63299
cache thread audit query value value server access schema audit timeout config timeout query 22450
access window retry counter level access user window query pool access rollback 76735
status token schema config rollback 14720
warning token interval report table service server field gauge handler warning config status 87739
error patch request trace token queue 25443
counter status handler thread batch commit channel 78360
thread schema level request 69625
timeout warning field value record query interval retry token stream retry service 85302
config audit warning warning patch client value schema thread session handler error gauge 2943
interval module batch request query retry retry record pool retry commit buffer 51611
patch buffer trace update rollback channel record cache token patch socket 98388
handler level agent user client report cache table 52998
counter buffer gauge metric request access gauge 58914
timeout error response access debug 15297
stream batch report schema access stream report socket server queue buffer 58480
record response queue level debug 25082
port timeout buffer port audit stream query patch timeout client session index debug 64180
metric module batch buffer channel 67389
client trace level response module 23777
host session queue module level window response socket queue port 99662
patch agent access handler cache commit client commit report role interval value metric socket 25977
socket rollback access role debug error debug channel batch handler warning metric 62020
debug stream report session interval status handler 90918
patch port buffer service schema patch service patch level host 18409
val