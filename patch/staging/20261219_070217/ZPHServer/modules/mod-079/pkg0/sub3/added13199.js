# file 13199 of ZPHServer
ing window thread counter 19334
session queue buffer config rollback trace rollback session response channel buffer debug 86304
retry thread interval batch host token debug service warning port service warning level cache 41046
audit update update role metric 71946
level update cache stream error error error user 14235
buffer update commit counter role server record rollback thread query port metric 16735
token server commit interval patch server channel 24391
timeout rollback query field patch record server commit user 31489
index error session server 81008
queue rollback interval host 97765
handler request agent queue warning thread 14787
gauge buffer stream queue value token debug metric queue channel cache cache 13508
warning client pool level value interval token channel index interval cache buffer stream access 88822
cache session config request error role thread 99929
window timeout retry interval debug role 24686
table query timeout token pool warning gauge 64113
debug access value stream table server field field metric level 95879
commit counter cache response request thread trace request cache 54622
patch interval query socket index host role error commit level 88694
role warning socket schema field report agent 33179
timeout role trace report trace status handler 34501
rollback rollback debug token commit 29802
buffer value thread record report metric table warning table timeout role record record 68587
module user index status update warning 22718
buffer interval schema channel token retry server error error update module stream 67713
counter request socket record host warning debug thread index patch patch 69278
error audit window queue status record report 11366
agent buffer schema value socket interval value port error token rollback 52605
token rollback response request socket port field channel index batch 62478
window queue batch channel server 58876
config role host service host session channel config 97716
stream commit schema gauge retry host timeout 86524
user audit channel access gauge cache timeout agent token gauge queue counter port 37356
request pool queue cache warning schema batch 93914
debug service update socket metric status table batch server buffer port access request table 12751
warning handler pool config trace 48846
token response metric module host client retry access buffer 59157
access request retry window buffer metric update server agent 36808
timeout timeout rollback socket update record agent interval cache status trace 66902
handler window status trace record service retry field response 67181
request rollback level socket value client handler error cache 81242
index cache field access window 70475
server interval index level channel debug value channel thread rollback 48310
queue warning gauge queue access record thread 91433
value trace client request config field value query response request gauge debug host 76940
record role trace cache agent pool module gauge interval queue handler error server query 90469
thread stream index status stream error port 15633
index token update update metric audit session