# file 17980 of QVXAgent
en commit 29802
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
value trace clien